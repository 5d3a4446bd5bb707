#pragma once

#include "content/scenes/WaveMapLayout.h"

#include <vector>

namespace Halvesk {

/// Where the things are that the rules of a deathmatch care about. A map draws its scenery around the same layout.
struct DeathMatchMapLayout {
    /// Where every player stands until the match starts, with the pause window, the big scoreboard and the countdown
    /// in sight. It holds them all.
    PlatformLayout waitingArea;
    /// The window that opens at the waiting area, placed by its middle and facing away from its reader.
    Pose pauseWindow;
    /// Boards are placed by their middle, and face away from their reader.
    Pose scoreboard;
    Pose countdownDisplay;
    /// One player each, facing the way the player should look on arrival.
    std::vector<PlatformLayout> respawnPlatforms;
};

} // namespace Halvesk
