/*
 * Turns the few numbers of a Gait into a looping clip by working out the whole body's stance at
 * evenly spaced moments of the cycle. Each foot follows a path of its own, half a cycle apart, and
 * the hips, trunk and arms follow cosines tied to the same phase.
 */
#include "content/models/enemies/motion/Gait.h"

#include "content/models/enemies/motion/Stance.h"

namespace Halvesk {
namespace {

/// `phase` is the share of the cycle since this foot touched the ground.
FootPose FootAt(const Gait& gait, float phase) {
    constexpr float heelRise = 0.2f;
    constexpr float pushOffPitch = 38;
    // The way the body travels while one foot is down. The foot slides back by just this much in
    // that time, so it stays put on the ground: for RunningGait 4.6 * 0.74 * 0.4 = 1.36, from 0.6
    // ahead to 0.76 behind.
    const float stride = gait.groundSpeed * gait.cycleTime * gait.groundShare;
    const float landing = stride * 0.44f;

    if (phase < gait.groundShare) {
        const float done = phase / gait.groundShare;
        // The heel stays down for the first 60% of the contact.
        const float pushOff = SmoothStep(0, 1, InverseLerp(0.6f, 1, done));
        return {.lift = heelRise * pushOff, .ahead = landing - stride * done, .pitch = pushOffPitch * pushOff};
    }
    const float done = InverseLerp(gait.groundShare, 1, phase);
    const float arc = std::sin(Pi * std::pow(done, 0.8f));
    // The foot trails a little before it swings through, and reaches out before it lands.
    const float overshoot = -0.12f * stride * std::sin(2 * Pi * done);
    // Starts with the lift, place and pitch that the contact ended with and ends with those of
    // landing, so the path has no jump at either change.
    return {.lift = heelRise * (1 - done) + gait.footLift * arc,
            .ahead = SmoothStep(landing - stride, landing, done) + overshoot,
            .pitch = pushOffPitch * (1 - done) + 30 * std::sin(2 * Pi * done)};
}

Stance StanceAt(const Gait& gait, float phase, bool carriesShield) {
    // Both are 1 for the left leg: when it is furthest ahead, and when it bears the weight.
    const float stride = std::cos(2 * Pi * (phase + 0.05f));
    const float weight = std::cos(2 * Pi * (phase - gait.groundShare / 2));
    // Twice the pace of `weight`: 1 over either foot and -1 between them.
    const float bounce = 2 * weight * weight - 1;

    const ArmPose freeArm{.forward = -gait.armSwing * stride, .out = 18, .elbow = gait.elbow - 14 * stride};
    const ArmPose shieldArm{.forward = 32 - 5 * stride, .out = 22, .inward = 42, .elbow = 68};
    // Hips and chest share the lean and the head takes it back: for 20 degrees, 6 + 14 - 20 = 0.
    return {.hipsOffset = {-0.05f * weight, gait.bounce * bounce - gait.crouch, 0},
            .hips = {gait.lean * 0.3f, 8 * stride, -3 * weight},
            .chest = {gait.lean * 0.7f + 2 * bounce, -18 * stride, 6 * weight},
            .head = {-gait.lean, 9 * stride, -3 * weight},
            .leftArm = carriesShield ? shieldArm : freeArm,
            .rightArm = {.forward = 14 + gait.armSwing * 0.6f * stride,
                         .out = 20,
                         .inward = -8,
                         .elbow = 70 + 10 * stride,
                         .wrist = 8 - 6 * bounce,
                         .wristYaw = -40,
                         .wristRoll = 28},
            .leftFoot = FootAt(gait, phase),
            .rightFoot = FootAt(gait, Repeat(phase + 0.5f, 1))};
}

} // namespace

AnimationClip GaitClip(std::string name, const Gait& gait, bool carriesShield) {
    constexpr int keys = 20;
    AnimationClip clip(std::move(name), gait.cycleTime, AnimationClip::Loops);
    // No key is set at 1, since the loop runs from 0.95 back into the key at 0.
    for (int key = 0; key < keys; ++key) {
        const float phase = static_cast<float>(key) / keys;
        KeyStance(clip, phase, StanceAt(gait, phase, carriesShield));
    }
    return clip;
}

} // namespace Halvesk
