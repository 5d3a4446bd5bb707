#pragma once

#include "content/models/enemies/motion/Gait.h"
#include "platform/animation/AnimatorGraph.h"

namespace Halvesk {

/// How an ogre lumbers along, for a figure of size 1.
inline constexpr Gait LumberingGait{.groundSpeed = 2.5f,
                                    .cycleTime = 1.15f,
                                    .groundShare = 0.58f,
                                    .footLift = 0.3f,
                                    .crouch = 0.18f,
                                    .bounce = 0.08f,
                                    .lean = 16,
                                    .armSwing = 18,
                                    .elbow = 30};

/// A troll runs, roars, smashes a platform with its club and falls; the flags are those of TrollAnimatorController.
AnimatorGraphRef TrollGraph();
/// The giant walks, throws a rock and falls; the flags are those of GiantTrollAnimatorController.
AnimatorGraphRef GiantTrollGraph();

} // namespace Halvesk
