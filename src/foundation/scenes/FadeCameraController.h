#pragma once

#include "platform/math/Color.h"
#include "platform/scene/SceneService.h"

namespace Halvesk {

class MeshRenderer;

/// Fades the view with a quad in front of the eyes. It sits on the eye camera's object, one to a scene. A fade's
/// events come in the frame after its alpha has arrived.
class FadeCameraController : public Component, public SceneService<FadeCameraController> {
public:
    static inline Event<> OnBeginFadeOut;
    static inline Event<> OnFadedOut;
    static inline Event<> OnFadedIn;

    float fadeTime = 0.5f;
    Color fadeColor = Colors::Black;
    int renderQueue = 5000;
    /// Set when a fade-out has finished, and never cleared by the controller.
    bool IsFadedOut = false;

    void FadeOutSmooth();
    void FadeInSmooth();
    void FadeInstant(float fade);
    void FadeInInstant() { FadeInstant(0); }
    void FadeOutInstant();

private:
    void Start() override { InitializeFadingMaterial(); }
    void Update() override;

    void InitializeFadingMaterial();
    void ShowAlpha(float newAlpha);

    Ref<MeshRenderer> fadeMeshRenderer;
    float alpha = 0;
    float endAlpha = 0;
    bool isFading = false;
};

} // namespace Halvesk
