#pragma once

#include "content/templates/player/PlayerAnchors.h"

namespace Halvesk {

class PlayerController;

/// The flames that run along the bow of an archer on a killing streak, with the controller that counts the streak.
void AddStreakFlames(const PlayerAnchors& anchors, PlayerController& player);

} // namespace Halvesk
