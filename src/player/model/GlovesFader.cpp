/*
 * Turns a glove transparent while it is near the camera eye and opaque again once it is farther
 * away. The materials setter drives the setup: its initialised event enables the component on
 * models seen from inside, and its changed event either hands over fresh glove materials or, for a
 * ghost, stops the fading. Update then moves each glove's opacity a little per frame.
 */
#include "player/model/GlovesFader.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/model/PlayerMaterialsColorSetter.h"
#include "player/rig/PlayerCameraController.h"

namespace Halvesk {
namespace {

/// Gives each renderer a material of its own, so that nobody else's gloves fade with them.
std::vector<SharedMaterial> OwnMaterialsOf(const std::vector<Ref<MeshRenderer>>& renderers) {
    std::vector<SharedMaterial> materials;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            renderer->OwnMaterial(slot);
            materials.push_back(renderer->GetMaterial(slot));
        }
    }
    return materials;
}

} // namespace

// The handlers are added for the component's whole life, because ResetElement disables it and the
// initialised event must still arrive to enable it again.
void GlovesFader::Awake() {
    playerMaterialsColorSetter->OnMaterialsInitialized.Add(this, &GlovesFader::InitializeGlovesFader);
    playerMaterialsColorSetter->OnMaterialsChanged.Add(this, &GlovesFader::UpdateHandsMaterials);
}

void GlovesFader::InitializeGlovesFader() {
    if (IsSeenFromInside()) {
        SetEnabled(true);
    }
}

bool GlovesFader::IsSeenFromInside() const {
    return IsMine() || View()->IsRoomObject();
}

void GlovesFader::UpdateHandsMaterials(bool areFadeable) {
    areFadeableGloves = areFadeable;
    if (areFadeable) {
        // A change puts other materials on the renderers, so the lists are gathered anew; the old
        // entries would no longer be what the gloves show.
        leftGloveMaterials = OwnMaterialsOf(leftGloveSkinnedMeshRenderers);
        rightGloveMaterials = OwnMaterialsOf(rightGloveSkinnedMeshRenderers);
    }
}

void GlovesFader::ResetElement() {
    SetEnabled(false);
    areFadeableGloves = false;
}

void GlovesFader::Update() {
    if (areFadeableGloves) {
        const bool isLeftHanded = SettingsUtility::IsLeftHanded();
        FadeGlove(leftGloveMaterials, isLeftHanded ? *leftGloveOnArrowTransform : *leftGloveOnBowTransform);
        FadeGlove(rightGloveMaterials, isLeftHanded ? *rightGloveOnBowTransform : *rightGloveOnArrowTransform);
    }
}

void GlovesFader::FadeGlove(const std::vector<SharedMaterial>& materials, const SceneObject& glove) const {
    const Vector3 eye = PlayerCameraController::Instance()->CameraEye()->Object().Position();
    const bool isFadingIn = Distance(eye, glove.Position()) > distanceStartingFading;
    for (const SharedMaterial& material : materials) {
        // With a fadeSpeed of 1 and a frame of 0.02 s the opacity moves by 0.02, so a full fade
        // takes 50 frames and can turn back halfway.
        material->opacity = MoveTowards(material->opacity, isFadingIn ? 1 : 0, fadeSpeed * Time::Delta());
        ChangeRenderingMode(*material, material->opacity < 1);
    }
}

// Switches only between Opaque and Fade; a material with another blending keeps it.
void GlovesFader::ChangeRenderingMode(Material& material, bool shouldBeFade) {
    if (material.blending == Blending::Opaque || material.blending == Blending::Fade) {
        material.blending = shouldBeFade ? Blending::Fade : Blending::Opaque;
    }
}

} // namespace Halvesk
