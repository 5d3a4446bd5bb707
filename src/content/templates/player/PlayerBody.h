#pragma once

#include "content/templates/player/PlayerAnchors.h"
#include "content/templates/player/TrackedRig.h"

namespace Halvesk {

class PlayerInitializer;

/// Gives a player who has hands and equipment a head and a torso, their colours and fades, and a way to die: that of
/// the co-op modes, or the deathmatch's.
void AddPlayerBody(PlayerInitializer& parts, const TrackedRig& rig, const PlayerAnchors& anchors, bool isDeathMatch);

} // namespace Halvesk
