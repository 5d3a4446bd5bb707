#pragma once

#include "backends/desktop_rig/SimulatedArms.h"
#include "platform/input/KeyboardAndMouse.h"

#include <span>
#include <string_view>
#include <vector>

namespace Halvesk {

/// A line of the legend of keys. Texts are named by their keys in data/strings/extra, so that the game, which knows
/// the player's language, can say them.
struct LegendLine {
    /// As printed on the keys, or the name of a text when they are the mouse's, which have names of their own.
    std::string_view keys;
    /// What they do.
    std::string_view meaning;
    bool isNamed = false;
};

/// Turns mouse and keyboard into a head and two controllers, so that the game can be played without a headset.
class DesktopRig : public InputSource {
public:
    explicit DesktopRig(Senses& senses) : senses(senses) {}

    /// Call it before each frame.
    void Receive(const KeyboardAndMouse& received) { devices = received; }

    /// How far the bow is drawn, in 0..1.
    float Draw() const { return arms.Draw(); }
    /// The keys that matter now.
    std::span<const LegendLine> Legend();

    void Poll(InputState& state) override;
    /// A mouse does not vibrate.
    void Pulse(Hand, float, float) override {}
    std::string DeviceModel() const override { return KeyboardAndMouse::ModelName; }
    const KeyboardAndMouse* Desktop() const override { return &devices; }

private:
    void TurnToMenu(bool wasOpen);
    void FaceNewPlatform(int previous);
    Pose MoveHead();
    void ChooseSpell();
    void PressButtons(InputState& state);

    Senses& senses;
    KeyboardAndMouse devices;
    SimulatedArms arms;
    HandsFeel feel;
    Situation situation;

    Vector3 feet{};
    float yaw = 0;
    float pitch = 0;
    bool isTurningToMenu = false;
    /// Where the view is turning to after a move to another platform.
    std::optional<float> arrivalYaw;
    /// Where the menu's window was in the last frame.
    Vector3 shownWindow{};
    const void* shownWindowId = nullptr;
    /// The number key of the slot for the next shot, from 0.
    int spellSlot = -1;
    bool hasShot = false;
    /// Both hands on a two-handed item, while the grab is held.
    std::optional<TwoHandedGrip> bothHands;
    /// Where the item lies that the hand reaches for, in the play area, while the grab is held.
    std::optional<Vector3> reachedItem;
    float scroll = 0;
    bool showsLegend = true;
    std::vector<LegendLine> legend;
};

} // namespace Halvesk
