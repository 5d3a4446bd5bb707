#pragma once

#include "platform/scene/Template.h"

namespace Halvesk {

struct HumanoidAssembly;

/// The networked ball of magic that a sorcerer throws. The ball in his hand bears its name.
Template SorcererBallTemplate();

/// The hand ball, which swells as he winds up, and the axemen's throwing routine that lets it go.
void AddBallThrowing(const HumanoidAssembly& humanoid);

} // namespace Halvesk
