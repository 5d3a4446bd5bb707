#pragma once

#include "content/scenes/WaveMapLayout.h"

namespace Halvesk {

class Scene;

/// The decks of the main menu's camp. The ground is clear for 10 units around each.
struct MenuLayout {
    PlatformLayout main{{{0, 0, 0}}, 4.5f};
    PlatformLayout shop{{{12, 0, 13}, Euler(0, 30, 0)}, 3.5f};
    PlatformLayout spellbook{{{-12, 0, 13}, Euler(0, -30, 0)}, 3.5f};
};

/// The same camp, for a player who stands at the origin while the game starts.
void AddLoadingSurroundings(Scene& scene);

} // namespace Halvesk
