#pragma once

#include "platform/animation/AnimationClip.h"

namespace Halvesk {

/// A way of going on two legs, for a figure of size 1. Angles are in degrees.
struct Gait {
    float groundSpeed; ///< At which the feet do not slide.
    float cycleTime;   ///< Of two steps.
    float groundShare; ///< Of the cycle, for which a foot is on the ground.
    float footLift;
    float crouch;
    /// How far the hips rise while a foot is beneath them. A runner's sink instead.
    float bounce;
    float lean;
    float armSwing;
    float elbow;
};

inline constexpr Gait RunningGait{.groundSpeed = 4.6f,
                                  .cycleTime = 0.74f,
                                  .groundShare = 0.4f,
                                  .footLift = 0.55f,
                                  .crouch = 0.13f,
                                  .bounce = -0.08f,
                                  .lean = 20,
                                  .armSwing = 34,
                                  .elbow = 72};

inline constexpr Gait MarchingGait{.groundSpeed = 2.8f,
                                   .cycleTime = 1,
                                   .groundShare = 0.56f,
                                   .footLift = 0.26f,
                                   .crouch = 0.12f,
                                   .bounce = 0.06f,
                                   .lean = 11,
                                   .armSwing = 24,
                                   .elbow = 38};

/// A loop that sets the left foot down at 0 and the right one halfway.
AnimationClip GaitClip(std::string name, const Gait& gait, bool carriesShield);

} // namespace Halvesk
