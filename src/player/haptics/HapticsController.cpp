/*
 * Vibrates a controller on request, and gives a fixed click when one of the listed buttons is
 * pressed. Both ways end in TriggerHapticXR, which reads the vibration setting at each pulse, so a
 * change of the setting counts from the next one.
 */
#include "player/haptics/HapticsController.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/input/Input.h"

namespace Halvesk {
namespace {

// A click lasts twice as long as a pulse from TriggerHapticPulse, 0.1 against 0.05.
constexpr float ClickAmplitude = 0.1f;
constexpr float ClickDuration = 0.1f;
constexpr float PulseDuration = 0.05f;

} // namespace

// The lists are read here, so a button added later is not heard until the next enabling.
void HapticsController::Enabled() {
    for (const Ref<InputAction>& action : leftHandUIInteractionInput) {
        WhileEnabled(action->OnPressed, &HapticsController::TriggerLeftHandHapticOnClick);
    }
    for (const Ref<InputAction>& action : rightHandUIInteractionInput) {
        WhileEnabled(action->OnPressed, &HapticsController::TriggerRightHandHapticOnClick);
    }
}

void HapticsController::TriggerHapticPulse(Controller controller, float value) {
    TriggerHapticXR(controller, value, PulseDuration);
}

void HapticsController::TriggerHapticXR(Controller controller, float amplitude, float duration) {
    if (SettingsUtility::IsControllerVibrationsEnabled()) {
        Input::Pulse(controller == Controller::Right ? Hand::Right : Hand::Left, amplitude, duration);
    }
}

void HapticsController::TriggerLeftHandHapticOnClick() {
    TriggerHapticXR(Controller::Left, ClickAmplitude, ClickDuration);
}

void HapticsController::TriggerRightHandHapticOnClick() {
    TriggerHapticXR(Controller::Right, ClickAmplitude, ClickDuration);
}

} // namespace Halvesk
