#pragma once

#include "platform/scene/SceneService.h"

#include <vector>

namespace Halvesk {

class InputAction;

/// Vibrates the controllers, unless the player has switched that off.
class HapticsController : public Component, public SceneService<HapticsController> {
public:
    enum class Controller { Left, Right };

    /// The buttons whose presses click in that hand.
    std::vector<Ref<InputAction>> leftHandUIInteractionInput, rightHandUIInteractionInput;

    /// A short pulse with a strength in 0..1.
    void TriggerHapticPulse(Controller controller, float value);
    void TriggerHapticXR(Controller controller, float amplitude, float duration);

private:
    void Enabled() override;

    void TriggerLeftHandHapticOnClick();
    void TriggerRightHandHapticOnClick();
};

} // namespace Halvesk
