#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Camera;
class Collider;
class VrButton;

/// On the desktop, presses with the free mouse (after Tab) the game's buttons that a laser would press. While the
/// mouse steers the head the rig's laser clicks already, and both would press the same button, so it then does
/// nothing. One lives in a process: a later copy destroys itself.
class UIDebug : public Component {
public:
    static inline Ref<UIDebug> instance;

    /// The view's camera; without one, the main camera.
    Ref<Camera> playerCamera;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Destroyed() override;

    /// The button that a ray from the camera through that point of the view, in the pointer's pixels, meets first.
    Ref<VrButton> ButtonAt(Vector2 pointer);

    Ref<Collider> lastHit;
};

} // namespace Halvesk
