/*
 * Turns the state that an input source fills in each frame into actions with events for press,
 * release and change. `Poll` gives every action its new value first, then moves the tracked poses,
 * and only then announces the actions, so their handlers see one consistent frame. Actions and
 * chords are made once and handed out by reference.
 */
#include "platform/input/Input.h"

#include "platform/input/Keyboard.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/system/GameState.h"
#include "platform/system/Strings.h"

#include <deque>

namespace Halvesk {
namespace {

/// The drawing hand takes the string above this trigger value. The press must be announced in that same frame, or
/// the bow still remembers the last release and shoots in mid-draw.
constexpr float TriggerPressPoint = 0.2f;
constexpr float ButtonPressPoint = 0.5f;

InputSource* inputSource = nullptr;
// A deque, because `Chord` returns references into it and `chordList` points into it; adding at
// its end leaves both valid.
std::deque<Input::ChordAction> chords;
std::vector<const Input::ChordAction*> chordList;
InputState inputState;
std::string controllerProfile;
bool isPositionTracked = true;
const auto keptTracking = GameState::Initial(isPositionTracked);

/// The left hand's controls, the right hand's, then the menu button.
std::deque<InputAction>& AllActions() {
    static std::deque<InputAction> actions = [] {
        std::deque<InputAction> list;
        // `Action` computes its index from this order and `Poll` walks the list by it, so the
        // three must change together.
        for (const auto& hand : Enumerators<Hand>()) {
            for (const auto& control : Enumerators<Control>()) {
                list.emplace_back(ToLower(hand.name) + "." + ToLower(control.name),
                                  control.value == Control::Trigger ? TriggerPressPoint : ButtonPressPoint);
            }
        }
        list.emplace_back("menu", ButtonPressPoint);
        return list;
    }();
    return actions;
}

} // namespace

InputAction& Input::Action(Hand hand, Control control) {
    // The right hand's `Primary` is 1 * 8 + 4 = 12; the menu button follows the 16 controls.
    return AllActions()[static_cast<std::size_t>(hand) * ControlCount + static_cast<std::size_t>(control)];
}

InputAction& Input::Menu() {
    return AllActions().back();
}

const InputState& Input::State() {
    return inputState;
}

InputAction& Input::Chord(std::string_view name, Key key, std::initializer_list<ChordPart> chord) {
    // The name alone decides: for a name that exists, the key and chord passed in are ignored.
    for (ChordAction& each : chords) {
        if (each.action.Name() == name) {
            return each.action;
        }
    }
    ChordAction& made = chords.emplace_back(std::string(name), key, chord);
    chordList.push_back(&made);
    return made.action;
}

std::span<const Input::ChordAction* const> Input::Chords() {
    return chordList;
}

void Input::Pulse(Hand hand, float strength, float seconds) {
    if (inputSource) {
        inputSource->Pulse(hand, Clamp01(strength), seconds);
    }
}

std::string Input::DeviceModel() {
    return inputSource ? inputSource->DeviceModel() : "";
}

const std::string& Input::ControllerProfile() {
    return controllerProfile;
}

void Input::SetPositionTracking(bool isTracked) {
    isPositionTracked = isTracked;
}

bool Input::IsPositionTracked() {
    return isPositionTracked;
}

void Input::SetSource(InputSource* source) {
    inputSource = source;
    // Back to the resting state, so whatever was held on the old source is released at the next
    // `Poll`.
    inputState = {};
    // Clearing raises no event. A new source that has a profile raises it at its first `Poll`,
    // even if the profile is the same as before.
    controllerProfile.clear();
}

void Input::Poll() {
    if (inputSource) {
        inputSource->Poll(inputState);
        if (const std::string_view profile = inputSource->ControllerProfile(); profile != controllerProfile) {
            // Stored before the event, so a handler can ask for the new profile. The actions still
            // hold the last frame's values at that point.
            controllerProfile = profile;
            OnControllerProfileChanged();
        }
    }
    auto action = AllActions().begin();
    for (const ControllerState& controller : inputState.controllers) {
        // The controls lie in the order of `AllActions`, hand by hand, so one iterator serves both
        // loops.
        for (const Vector2& value : controller.controls) {
            action++->Take(value);
        }
    }
    Menu().Take({inputState.menu ? 1 : 0, 0});
    // Chords come last because they ask for this frame's keys and for the hand actions taken
    // above.
    Keyboard::Take(inputSource ? inputSource->Desktop() : nullptr);
    for (ChordAction& each : chords) {
        // `all_of` is true of an empty list, so without the first test a chord with no parts would
        // be held all the time.
        const bool isHeld = !each.chord.empty() && std::ranges::all_of(each.chord, [](const ChordPart& part) {
            return Action(part.hand, part.control).IsPressed();
        });
        each.action.Take({isHeld || Keyboard::IsDown(each.key) ? 1.0f : 0.0f, 0});
    }

    TrackedPoseDriver::FollowAll();
    // Apart from the loops that take values, or a handler could find some actions still at the
    // last frame's values.
    for (InputAction& each : AllActions()) {
        each.Announce();
    }
    for (ChordAction& each : chords) {
        each.action.Announce();
    }
}

} // namespace Halvesk
