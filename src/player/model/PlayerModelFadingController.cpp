/*
 * Moves one alpha value between 0 and 1 and writes it to the model's renderers as property blocks.
 * Fade sets the direction, Update advances the value, and at either end the renderers are switched
 * on or off and the fade stops. A change to ghost materials cancels a fade and shows the model in
 * full.
 */
#include "player/model/PlayerModelFadingController.h"

#include "platform/physics/Collider.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleSystem.h"
#include "player/model/PlayerMaterialsColorSetter.h"

namespace Halvesk {

template <class Action>
void PlayerModelFadingController::ForEachRenderer(Action action) {
    // The list holds pointers, so neither vector is copied.
    for (const auto* list : {&renderers, &runTimeSetRenderers}) {
        for (const Ref<MeshRenderer>& renderer : *list) {
            action(*renderer);
        }
    }
}

void PlayerModelFadingController::Enabled() {
    WhileEnabled(playerMaterialsColorSetter->OnMaterialsChanged, &PlayerModelFadingController::OnMaterialsChanged);
}

void PlayerModelFadingController::Update() {
    if (!isFading) {
        return;
    }
    alpha = Clamp01(alpha + fadingChange * Time::Delta());
    WriteAlpha();
    UpdateColliders();
    // Clamp01 yields exactly 0 or 1 at the ends, so comparing for equality works. At the default
    // speed of 0.05 a full fade takes 20 seconds.
    if (alpha == 0 || alpha == 1) {
        ShowRenderers(alpha > 0);
        isFading = false;
    }
}

void PlayerModelFadingController::Fade(bool shouldFadeIn) {
    // Callers may repeat the same order each frame; once the model is at the wanted end, nothing
    // happens.
    if (!areFadableMaterials || alpha == (shouldFadeIn ? 1 : 0)) {
        return;
    }
    isFading = true;
    StartedFading(shouldFadeIn);
    fadingChange = shouldFadeIn ? fadingSpeed : -fadingSpeed;
    // A finished fade-out has switched the renderers off, so they must come on before alpha rises.
    // When fading out they stay on until alpha is 0.
    if (shouldFadeIn) {
        ShowRenderers(true);
    }
}

void PlayerModelFadingController::DisableLocalPlayerRenderers() {
    isOwnModel = true;
    for (const Ref<MeshRenderer>& renderer : localPlayerDisabledRenderers) {
        renderer->SetEnabled(false);
    }
}

void PlayerModelFadingController::Initialize(std::span<const Ref<MeshRenderer>> initialRenderers) {
    for (const Ref<MeshRenderer>& renderer : initialRenderers) {
        AddRenderer(renderer);
    }
}

void PlayerModelFadingController::AddRenderer(Ref<MeshRenderer> renderer) {
    runTimeSetRenderers.push_back(renderer);
    // A renderer added in the middle of a fade takes on the current alpha at once.
    if (areFadableMaterials) {
        WriteAlpha();
    }
}

void PlayerModelFadingController::ResetElement() {
    // The order matters: with the flag cleared first, the call below does not hide the local
    // player's parts again, and the added renderers get back their full alpha before the list
    // forgets them.
    isOwnModel = false;
    OnMaterialsChanged(false);
    runTimeSetRenderers.clear();
}

void PlayerModelFadingController::OnMaterialsChanged(bool areFadable) {
    areFadableMaterials = areFadable;
    if (!areFadable) {
        isFading = false;
        alpha = 1;
    }
    // Fadable materials keep the alpha reached so far, so a change at 0.4 goes on from 0.4.
    WriteAlpha();
    ShowRenderers(alpha > 0);
    UpdateColliders();
}

void PlayerModelFadingController::WriteAlpha() {
    // At full alpha the block is empty, which leaves the material's own opacity and blending in
    // force.
    const PropertyBlock block =
        alpha < 1 ? PropertyBlock{.opacity = alpha, .blending = Blending::Fade} : PropertyBlock{};
    const auto write = [&block](MeshRenderer& renderer) {
        for (int slot = 0; slot < renderer.SlotCount(); ++slot) {
            renderer.Properties(slot) = block;
        }
    };
    ForEachRenderer(write);
    for (const Ref<MeshRenderer>& held : heldRenderers) {
        write(*held);
    }
}

void PlayerModelFadingController::ShowRenderers(bool shown) {
    ForEachRenderer([shown](MeshRenderer& renderer) { renderer.SetEnabled(shown); });
    for (const Ref<LineRenderer>& string : bowStrings) {
        string->SetEnabled(shown);
    }
    // The loop above may have switched on parts that the local player must not see, so they are
    // hidden again.
    if (isOwnModel) {
        DisableLocalPlayerRenderers();
    }
}

void PlayerModelFadingController::UpdateColliders() {
    for (const Ref<Collider>& collider : collidersOfFadedElements) {
        collider->SetEnabled(alpha == 1);
    }
}

void PlayerParticlesFader::Enabled() {
    WhileEnabled(playerFadingController->StartedFading, &PlayerParticlesFader::FollowFade);
}

// The particles are outside the alpha written to the renderers, so they vanish when a fade-out
// starts, not when it ends.
void PlayerParticlesFader::FollowFade(bool isFadingIn) {
    for (const Ref<ParticleSystem>& system : particles) {
        if (isFadingIn) {
            system->Play();
        } else {
            system->Stop();
            system->Clear();
        }
    }
}

} // namespace Halvesk
