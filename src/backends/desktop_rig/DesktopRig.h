#pragma once

#include "backends/desktop_rig/SimulatedArms.h"
#include "platform/input/KeyboardAndMouse.h"

namespace Halvesk {

/// Turns mouse and keyboard into a head and two controllers, so that the game can be played without a headset.
class DesktopRig : public InputSource {
public:
    explicit DesktopRig(Senses& senses) : senses(senses) {}

    /// Call it before each frame.
    void Receive(const KeyboardAndMouse& received) { devices = received; }

    /// How far the bow is drawn, in 0..1.
    float Draw() const { return arms.Draw(); }
    /// The keys that matter now, one to a line, with a tab between the key and what it does.
    std::string_view Legend();

    void Poll(InputState& state) override;
    /// A mouse does not vibrate.
    void Pulse(Hand, float, float) override {}
    std::string DeviceModel() const override { return KeyboardAndMouse::ModelName; }

private:
    void TurnToMenu(bool wasOpen);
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
    /// The number key of the slot for the next shot, from 0.
    int spellSlot = -1;
    bool hasShot = false;
    float scroll = 0;
    bool showsLegend = true;
    std::string legend;
};

} // namespace Halvesk
