#pragma once

#include "platform/input/KeyboardAndMouse.h"
#include "platform/math/Pose.h"

#include <array>
#include <string>
#include <string_view>

namespace Halvesk {

enum class Hand { Left, Right };

/// What a controller has to press. The stick has two axes, the others a value in 0..1.
enum class Control { Trigger, Grip, Stick, StickClick, Primary, Secondary, TriggerTouch, ThumbTouch };
inline constexpr std::size_t ControlCount = 8;

struct ControllerState {
    /// The origin lies in the fist; +Z is where the controller points and +Y is up.
    Pose pose;
    std::array<Vector2, ControlCount> controls{};

    void Set(Control control, float value) { Set(control, {value, 0}); }
    void Set(Control control, Vector2 value) { controls[static_cast<std::size_t>(control)] = value; }
};

/// Everything that a player's body tells the game. Poses are in metres from the middle of the play area's floor.
struct InputState {
    Pose head{{0, 1.7f, 0}};
    std::array<ControllerState, 2> controllers{{{{{-0.25f, 1.2f, 0.3f}}}, {{{0.25f, 1.2f, 0.3f}}}}};
    bool menu = false;

    ControllerState& operator[](Hand hand) { return controllers[static_cast<std::size_t>(hand)]; }
    const ControllerState& operator[](Hand hand) const { return controllers[static_cast<std::size_t>(hand)]; }
};

/// A headset, the desktop rig or the test driver. Game code cannot tell which.
class InputSource {
public:
    virtual ~InputSource() = default;

    /// Called once a frame. What it leaves alone keeps the last frame's value.
    virtual void Poll(InputState& state) = 0;
    /// The strength is in 0..1.
    virtual void Pulse(Hand hand, float strength, float seconds) = 0;
    virtual std::string DeviceModel() const = 0;
    /// The layout that the headset chose for its controllers, such as "/interaction_profiles/khr/simple_controller";
    /// empty while it has chosen none, and where there are no such controllers.
    /// Read in every frame, so it is a view of what the source keeps.
    virtual std::string_view ControllerProfile() const { return {}; }
    /// The keys and mouse of a desktop, after Poll; none in a headset.
    virtual const KeyboardAndMouse* Desktop() const { return nullptr; }
};

} // namespace Halvesk
