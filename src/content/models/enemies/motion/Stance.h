#pragma once

#include "platform/animation/AnimationClip.h"

namespace Halvesk {

/// How an arm is held, in degrees. The same numbers on the other arm give its mirror image.
struct ArmPose {
    float forward = 5; ///< 90 points ahead, 180 up.
    float out = 14;    ///< Away from the body.
    float inward = 0;  ///< The whole arm's turn about the vertical, across the body.
    float elbow = 35;
    float wrist = 15;    ///< Tips the weapon towards the line of the forearm.
    float wristYaw = 0;  ///< Turns the weapon about its own length, across the body.
    float wristRoll = 0; ///< Leans the weapon away from the body.
};

/// Where a foot is put, from the spot on the ground below its hip at rest.
struct FootPose {
    float out = 0.08f;
    float lift = 0;
    float ahead = 0;
    float pitch = 0; ///< Degrees, toes down.
};

/// One key pose of a humanoid. Angles are pitch (forwards), yaw (to the right) and roll; the legs find their own way
/// from the hips to the feet. By default it stands ready, with bent knees.
struct Stance {
    Vector3 hipsOffset{0, -0.08f, 0};
    Vector3 hips{};
    Vector3 chest{10, 0, 0};
    Vector3 head{-10, 0, 0};
    ArmPose leftArm;
    ArmPose rightArm{.forward = 10, .elbow = 60, .wristRoll = 20};
    FootPose leftFoot{.ahead = 0.2f};
    FootPose rightFoot{.ahead = -0.2f};
};

/// Keys every bone of a HumanoidRig at that share of the clip.
void KeyStance(AnimationClip& clip, float time, const Stance& stance);

/// A clip through these stances, each at its share of the length.
AnimationClip ClipOfStances(std::string name, float length, std::initializer_list<std::pair<float, Stance>> stances,
                            AnimationClip::Ending ending = AnimationClip::Holds);

} // namespace Halvesk
