#pragma once

#include "app/GameSenses.h"
#include "backends/desktop_rig/SimulatedArms.h"

#include <optional>

namespace Halvesk {

/// The player's body under remote control. The desktop rig's arms move the hands, unless they have been posed.
class Puppet : public InputSource {
public:
    Puppet();
    Puppet(const Puppet&) = delete;
    Puppet& operator=(const Puppet&) = delete;
    ~Puppet() override;

    // What the arms do.
    bool fire = false;
    Vector2 spell{};
    /// Reaches the carried item out along the line of sight.
    bool touch = false;

    /// Turns the head to a point of the world, and has the arms point there.
    void PointAt(const Vector3& target);
    /// The same, but so far above it that a fully drawn arrow comes down on it. False if that is out of range.
    bool AimAt(const Vector3& target);
    /// The time that such an arrow takes.
    float FlightTime(const Vector3& target);
    Vector3 Eye() const;
    /// In the play area.
    const Pose& Head() const { return held.head; }

    // These hold until they are set again; a hand's pose and trigger, until the arms next point or aim.
    void PoseHead(const Pose& pose);
    void PoseHand(Hand hand, const Pose& pose) { posedHands[static_cast<std::size_t>(hand)] = pose; }
    /// Takes the handles of the two-handed item ahead in both hands, which then aim it as the head turns. False if
    /// there is none within reach.
    bool GripBoth();
    void LetGoOfBoth() { bothHands.reset(); }
    /// The hands go where the arms take them, and no longer where they were posed.
    void FreeHands() { posedHands = {}; }
    void SetControl(Hand hand, Control control, const Vector2& value) { held[hand].Set(control, value); }
    void SetMenuButton(bool isDown) { held.menu = isDown; }
    /// Held until let go.
    void HoldKey(Key key, bool isDown);
    /// Down in the next frame alone.
    void TapKey(Key key) { taps.set(static_cast<std::size_t>(key)); }
    /// Typed in the next frame, as a window hands over what its keyboard's layout made.
    void Type(std::string text) { typed += text; }
    /// A free mouse at that point of the view, in its pixels; none steers the head.
    void SetPointer(std::optional<Vector2> point) { pointer = point; }

    const SimulatedArms& Arms() const { return arms; }
    bool HoldsBow() { return senses.HeldBow() != nullptr; }
    /// How many haptic pulses that hand has felt.
    int Pulses(Hand hand) const { return pulses[static_cast<std::size_t>(hand)]; }

    void Poll(InputState& state) override;
    void Pulse(Hand hand, float, float) override { ++pulses[static_cast<std::size_t>(hand)]; }
    std::string DeviceModel() const override { return "Remote control"; }
    const KeyboardAndMouse* Desktop() const override { return &desktop; }

private:
    float ArrowSpeed();

    GameSenses senses;
    SimulatedArms arms;
    Vector3 armsTarget = ArmsIntent().target;
    InputState held;
    std::array<std::optional<Pose>, 2> posedHands;
    std::optional<TwoHandedGrip> bothHands;
    std::array<int, 2> pulses{};
    KeyboardAndMouse desktop;
    KeyboardAndMouse::Keys heldKeys;
    KeyboardAndMouse::Keys taps;
    std::string typed;
    std::optional<Vector2> pointer;
};

} // namespace Halvesk
