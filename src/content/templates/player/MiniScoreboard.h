#pragma once

#include "content/templates/player/PlayerAnchors.h"

namespace Halvesk {

/// AddMiniScoreboard: the deathmatch's standings and time left above the bow hand of each hand set, which show while
/// the local player holds the second face button of that hand. For the deathmatch's player.
void AddMiniScoreboard(const PlayerAnchors& anchors);

} // namespace Halvesk
