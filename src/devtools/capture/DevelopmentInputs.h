#pragma once

namespace Halvesk {

class InputAction;

/// The developers' actions: function keys on the desktop, and in a headset both sticks pressed in, which play never
/// does, with one more button. docs/architecture.md lists them.
namespace DevelopmentInputs {

/// F9, or both sticks in and the left primary button: frame-rate sampling on and off.
InputAction& ToggleFpsMeasure();
/// F10, or both sticks in and the left secondary button.
InputAction& StartProfilerRecording();
/// F11, or both sticks in and the right secondary button.
InputAction& StopProfilerRecording();
/// F5, or both sticks in and the left trigger: the filming cameras on and off.
InputAction& ToggleFilming();
/// F6, or both sticks in and the left grip: the view-point test's previous point.
InputAction& PreviousViewPoint();
/// F7, or both sticks in and the right grip: its next point.
InputAction& NextViewPoint();
/// F8, or both sticks in and the right primary button: lets go of the view.
InputAction& TurnOffViewPoint();

} // namespace DevelopmentInputs
} // namespace Halvesk
