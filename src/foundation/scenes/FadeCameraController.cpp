/*
 * Moves the alpha of a quad towards a target and reports its arrival. The smooth fades only set
 * the target and leave the stepping to Update, while FadeInstant shows the final alpha at once.
 * Both kinds end in Update, which raises the closing event.
 */
#include "foundation/scenes/FadeCameraController.h"

#include "platform/rendering/MeshDraft.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {
namespace {

/// Stretches the quad to 85 degrees on every side, beyond the rim of the widest headset.
constexpr Vector3 fadeQuadScale{6, 6, 1};

const SharedMesh& FadeQuadMesh() {
    static const SharedMesh mesh = [] {
        // Half a width of 2 at distance 1, scaled by 6, gives 12, and atan(12) is about 85
        // degrees.
        const Vector3 corners[] = {{-2, -2, 1}, {-2, 2, 1}, {2, 2, 1}, {2, -2, 1}};
        MeshDraft draft;
        draft.AddFace({}, corners, Colors::White);
        return draft.Build(false);
    }();
    return mesh;
}

} // namespace

void FadeCameraController::FadeOutSmooth() {
    OnBeginFadeOut();
    isFading = true;
    endAlpha = 1;
}

void FadeCameraController::FadeInSmooth() {
    isFading = true;
    endAlpha = 0;
}

void FadeCameraController::FadeInstant(float fade) {
    // An instant fade may come before Start, so the quad is made here if need be. Start then keeps
    // it, and its alpha.
    InitializeFadingMaterial();
    endAlpha = Clamp01(fade);
    ShowAlpha(endAlpha);
    isFading = true;
}

void FadeCameraController::FadeOutInstant() {
    OnBeginFadeOut();
    FadeInstant(1);
}

void FadeCameraController::Update() {
    if (!isFading) {
        return;
    }
    if (alpha != endAlpha) {
        // The step is the frame's share of fadeTime: 0.02 s of 0.5 s is 0.04, or about 25 frames
        // for a full fade. The clamp limits a long frame to one whole step.
        ShowAlpha(MoveTowards(alpha, endAlpha, Clamp01(Time::Delta() / fadeTime)));
        return;
    }
    // Cleared before the events, so that a listener can start another fade.
    isFading = false;
    // An end alpha above 0 counts as faded out, even a partial one such as 0.3.
    if (alpha == 0) {
        OnFadedIn();
    } else {
        OnFadedOut();
        IsFadedOut = true;
    }
}

void FadeCameraController::InitializeFadingMaterial() {
    if (fadeMeshRenderer) {
        return;
    }
    const SharedMaterial fadeMaterial = MakeMaterial({.color = fadeColor,
                                                      .shading = Shading::Unlit,
                                                      .blending = Blending::Alpha,
                                                      .drawOrder = renderQueue,
                                                      .isOnTop = true});
    fadeMeshRenderer = Object().AddChild("Fade").Add<MeshRenderer>(FadeQuadMesh(), fadeMaterial);
    fadeMeshRenderer->Object().SetLocalScale(fadeQuadScale);
    fadeMeshRenderer->castsShadows = false;
    ShowAlpha(0);
}

void FadeCameraController::ShowAlpha(float newAlpha) {
    alpha = newAlpha;
    fadeMeshRenderer->GetMaterial()->color.a = alpha;
    fadeMeshRenderer->SetEnabled(alpha > 0);
}

} // namespace Halvesk
