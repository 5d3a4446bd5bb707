#pragma once

#include "platform/animation/AnimationClip.h"

#include <array>

/// What a humanoid does when it is not on its way, with the cues that the game listens for.
namespace Halvesk::HumanoidClips {

// Fighting.
AnimationClip Throw();
AnimationClip DrawSword();
AnimationClip Shoot();
std::array<AnimationClip, 3> Attacks();
/// Adds to whatever else is played.
AnimationClip Flinch();
AnimationClip FallOnFace();
AnimationClip FallOnBack();

// Standing about.
AnimationClip Stand();
AnimationClip Command();
std::array<AnimationClip, 3> Provocations();
std::array<AnimationClip, 5> Celebrations();

} // namespace Halvesk::HumanoidClips
