/*
 * Plays the part of the player's devices by being the input source for as long as it lives. Other
 * methods only note what head, hands, keys and trigger should do, and Poll turns these notes into
 * input, letting the simulated arms move first and laying explicit poses and controls over them.
 * Targets are kept relative to the play area.
 */
#include "drive/Puppet.h"

#include "archery/bow/BowController.h"
#include "platform/input/Input.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/physics/Physics.h"

#include <stdexcept>

namespace Halvesk {
namespace {

SceneObject& PlayAreaOrFail() {
    if (const Ref<SceneObject> playArea = TrackedPoseDriver::PlayArea()) {
        return *playArea;
    }
    throw std::runtime_error("the player has no hands yet");
}

/// How far above the target to aim for the flatter of the two arcs that reach it.
std::optional<float> Holdover(const Vector3& offset, float speed) {
    const double gravity = -Physics::Gravity.y;
    const double squaredSpeed = double{speed} * speed;
    const double discriminant =
        squaredSpeed * squaredSpeed - gravity * (gravity * SquaredLength(Flat(offset)) + 2 * offset.y * squaredSpeed);
    if (discriminant < 0) {
        return std::nullopt;
    }
    return static_cast<float>((squaredSpeed - std::sqrt(discriminant)) / gravity - offset.y);
}

} // namespace

Puppet::Puppet() {
    Input::SetSource(this);
}

Puppet::~Puppet() {
    Input::SetSource(nullptr);
}

void Puppet::PointAt(const Vector3& target) {
    armsTarget = PlayAreaOrFail().InverseTransformPoint(target);
    held.head.rotation = LookRotation(armsTarget - held.head.position);
    // Fixed hand poses and held triggers would override the arms in Poll, so both are cleared.
    posedHands = {};
    for (ControllerState& controller : held.controllers) {
        controller.Set(Control::Trigger, 0);
    }
}

bool Puppet::AimAt(const Vector3& target) {
    PointAt(target);
    // The grip depends on the head, which PointAt has just turned. If the target is out of range,
    // the aim stays straight at it.
    const Vector3 grip = PlayAreaOrFail().TransformPoint(SimulatedArms::BowGrip(held.head, senses.Feel().dominant));
    const std::optional<float> holdover = Holdover(target - grip, ArrowSpeed());
    if (holdover) {
        armsTarget = PlayAreaOrFail().InverseTransformPoint(target + Axis::Up * *holdover);
    }
    return holdover.has_value();
}

float Puppet::FlightTime(const Vector3& target) {
    return Distance(Eye(), target) / ArrowSpeed();
}

Vector3 Puppet::Eye() const {
    return PlayAreaOrFail().TransformPoint(held.head.position);
}

void Puppet::PoseHead(const Pose& pose) {
    held.head = pose;
    // Brings the arms' target back in front of the new head, at the default distance.
    armsTarget = pose.TransformPoint(Axis::Forward * ArmsIntent().target.z);
}

bool Puppet::GripBoth() {
    const std::optional<Handles> handles = senses.HandlesAhead(held.head);
    if (!handles) {
        return false;
    }
    const Vector3 look = EulerAngles(held.head.rotation);
    // The roll of the head is left out, so the item is held level.
    bothHands = TwoHandedGrip{*handles, Euler(look.x, look.y, 0)};
    posedHands = {};
    return true;
}

void Puppet::HoldKey(Key key, bool isDown) {
    const auto bit = static_cast<std::size_t>(key);
    // Only a key that was up counts as pressed. The tap lasts until the next poll, so a press
    // released before then is still seen.
    if (isDown && !heldKeys[bit]) {
        taps.set(bit);
    }
    heldKeys[bit] = isDown;
}

void Puppet::Poll(InputState& state) {
    desktop = {.down = heldKeys | taps, .pressed = taps, .pointer = pointer, .typed = std::exchange(typed, {})};
    taps.reset();
    state.head = held.head;
    state.menu = held.menu;
    arms.Move({.target = armsTarget, .fire = fire, .spell = spell, .bothHands = bothHands, .touch = touch},
              senses.Feel(), Time::UnscaledDelta(), state);

    for (std::size_t hand = 0; hand < state.controllers.size(); ++hand) {
        ControllerState& controller = state.controllers[hand];
        controller.pose = posedHands[hand].value_or(controller.pose);
        for (std::size_t control = 0; control < ControlCount; ++control) {
            // Zero means not held, so it leaves the value from the arms alone.
            if (const Vector2 value = held.controllers[hand].controls[control]; value != Vector2{}) {
                controller.controls[control] = value;
            }
        }
    }
}

float Puppet::ArrowSpeed() {
    return senses.HeldBow()->arrowVelocityMultiplier * BowController::SpeedFactor;
}

} // namespace Halvesk
