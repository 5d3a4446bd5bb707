#pragma once

#include "platform/input/InputAction.h"
#include "platform/input/InputSource.h"

namespace Halvesk {

/// The world has two units to the real metre. A rig gives its tracking space this scale.
inline constexpr float UnitsPerMetre = 2;

/// The player's poses and buttons in this frame, and the way back to their hands.
class Input {
public:
    /// The player has asked the headset to recentre the play area.
    static inline Event<> OnRecentred;
    /// The headset has chosen another layout for its controllers.
    static inline Event<> OnControllerProfileChanged;

    /// Named "left.trigger", "right.stickclick" and so on.
    static InputAction& Action(Hand hand, Control control);
    /// Named "menu".
    static InputAction& Menu();
    static const InputState& State();

    /// Vibrates a controller with a strength in 0..1.
    static void Pulse(Hand hand, float strength, float seconds);
    /// What the headset calls itself.
    static std::string DeviceModel();
    /// See InputSource::ControllerProfile.
    static const std::string& ControllerProfile();

    /// The source must outlive its use. Without one, the player stands still with nothing pressed.
    static void SetSource(InputSource* source);
    static void Poll();
};

} // namespace Halvesk
