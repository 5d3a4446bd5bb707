/*
 * Keeps one list of materials per glove and fades each list by that glove's own distance from the
 * eye. SetReferences must come before Awake, which subscribes to the setter's events. After
 * ResetElement the component is disabled until InitializeGlovesFader runs again.
 */
#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/rendering/Material.h"

#include <vector>

namespace Halvesk {

class PlayerMaterialsColorSetter;
class MeshRenderer;

/// Fades the player's own gloves while they are close to the eyes, as at full draw.
class GlovesFader : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<SceneObject> leftGloveOnBowTransform, leftGloveOnArrowTransform;
    Ref<SceneObject> rightGloveOnBowTransform, rightGloveOnArrowTransform;
    std::vector<Ref<MeshRenderer>> leftGloveSkinnedMeshRenderers, rightGloveSkinnedMeshRenderers;
    // In scene units, not squared. A glove at exactly this distance still fades out.
    float distanceStartingFading = 0;
    /// Alpha per second.
    float fadeSpeed = 1;

    void SetReferences(Ref<PlayerMaterialsColorSetter> setter) { playerMaterialsColorSetter = setter; }
    void InitializeGlovesFader();
    void UpdateHandsMaterials(bool areFadeable);
    void ResetElement() override;
    static void ChangeRenderingMode(Material& material, bool shouldBeFade);

private:
    void Awake() override;
    void Update() override;

    bool IsSeenFromInside() const;
    void FadeGlove(const std::vector<SharedMaterial>& materials, const SceneObject& glove) const;

    Ref<PlayerMaterialsColorSetter> playerMaterialsColorSetter;
    std::vector<SharedMaterial> leftGloveMaterials, rightGloveMaterials;
    // False for a ghost's materials and after a reset; Update then leaves the gloves alone.
    bool areFadeableGloves = false;
};

} // namespace Halvesk
