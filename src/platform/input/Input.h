#pragma once

#include "platform/input/InputAction.h"
#include "platform/input/InputSource.h"

#include <span>
#include <vector>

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

    /// A control of a hand, held in a chord.
    struct ChordPart {
        Hand hand;
        Control control;
    };
    /// An action of the developers' tools that play never asks for: a key on the desktop, or in a headset a chord
    /// of controls that play never holds together. The first call with a name makes it; later ones find it.
    static InputAction& Chord(std::string_view name, Key key, std::initializer_list<ChordPart> chord);
    struct ChordAction {
        ChordAction(std::string name, Key key, std::initializer_list<ChordPart> chord)
            : action(std::move(name), 0.5f), key(key), chord(chord) {}

        InputAction action;
        Key key;
        std::vector<ChordPart> chord;
    };
    /// In the order made.
    static std::span<const ChordAction* const> Chords();

    /// Vibrates a controller with a strength in 0..1.
    static void Pulse(Hand hand, float strength, float seconds);
    /// What the headset calls itself.
    static std::string DeviceModel();
    /// See InputSource::ControllerProfile.
    static const std::string& ControllerProfile();

    /// Whether the head follows the headset's movements or only its turns. Off, the head stays at the play area's
    /// origin, which holds a view at a fixed point whatever the player's body does. On at the start.
    static void SetPositionTracking(bool isTracked);
    static bool IsPositionTracked();

    /// The source must outlive its use. Without one, the player stands still with nothing pressed.
    static void SetSource(InputSource* source);
    static void Poll();
};

} // namespace Halvesk
