#pragma once

#include "platform/input/KeyboardAndMouse.h"
#include "platform/scene/Component.h"

#include <array>
#include <vector>

namespace Halvesk {

class Animator;

/// Films with animated cameras: the number keys 1 to 6 choose one, a click shows its shot's view, and X and Z speed
/// its animation up and down. Cameras beyond the six keys can only be chosen as the first.
class CameraAnimationsController : public Component {
public:
    /// A camera's animator is on its object.
    std::vector<Ref<SceneObject>> cameras;
    /// The view of each camera's shot, by the same index.
    std::vector<Ref<SceneObject>> camerasShotView;
    std::array<Key, 6> keyCodes{Key::One, Key::Two, Key::Three, Key::Four, Key::Five, Key::Six};

    int CurrentCamera() const { return currentCamera; }
    Ref<Animator> Anim() const { return anim; }

private:
    void Start() override;
    void Update() override;

    void ChooseCamera(int index);

    int currentCamera = 0;
    int numberOfCameras = 0;
    Ref<Animator> anim;
};

} // namespace Halvesk
