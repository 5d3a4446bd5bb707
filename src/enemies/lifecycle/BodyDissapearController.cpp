/*
 * Fades a body by lowering the opacity of its material slots, then has the client that owns it
 * destroy it on the network. Awake reads the body that SetReferences stores, so SetReferences must
 * come first. Enabling starts the fade, and a reset disables the component and restores the look
 * and the shadows.
 */
#include "enemies/lifecycle/BodyDissapearController.h"

#include "enemies/identity/EnemyRenderers.h"
#include "foundation/game/Quality.h"
#include "platform/network/Network.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

void BodyDissapearController::SetReferences(Ref<EnemyRenderers> body, bool castsShadows) {
    enemyRenderers = body;
    castsShadowsWhole = castsShadows;
    for (const Ref<MeshRenderer>& renderer : body->Renderers()) {
        renderer->castsShadows = castsShadows;
    }
}

void BodyDissapearController::ResetInitialValues() {
    timer = defaultTimer;
    SetAlpha(std::nullopt);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->castsShadows = castsShadowsWhole;
        renderer->SetEnabled(true);
    }
}

void BodyDissapearController::ResetElement() {
    SetEnabled(false);
    ResetInitialValues();
}

void BodyDissapearController::Awake() {
    if (!IsMobileQuality()) {
        // This is a copy, so dropping its empty entries leaves the body's own list alone.
        renderers = enemyRenderers->Renderers();
        std::erase(renderers, nullptr);
    }
}

void BodyDissapearController::Enabled() {
    StartRoutine(FadeOut());
}

Routine BodyDissapearController::FadeOut() {
    for (timer = 0; timer < effectDuration;) {
        timer += Time::Delta();
        // With a duration of 4, the opacity after 1 second is 1 - 1 / 4 = 0.75. The last frame may
        // overshoot the duration, and the clamp then keeps the opacity at 0.
        SetAlpha(Clamp01(1 - timer / effectDuration));
        co_await NextFrame();
    }
    for (const Ref<MeshRenderer>& renderer : renderers) {
        renderer->castsShadows = false;
    }

    if (isPoolElement) {
        // The master may leave while its own copy still fades; then it falls to whoever takes over.
        co_await Until([this] { return IsMine(); });
        Network::Destroy(Object());
    }
}

void BodyDissapearController::SetAlpha(std::optional<float> alpha) {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        for (int slot = 0; slot < renderer->SlotCount(); ++slot) {
            PropertyBlock& properties = renderer->Properties(slot);
            properties.opacity = alpha;
            properties.blending = alpha ? std::optional(Blending::Fade) : std::nullopt;
        }
    }
}

} // namespace Halvesk
