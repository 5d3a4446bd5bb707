#pragma once

#include "content/scenes/DeathMatchMapLayout.h"

namespace Halvesk {

class Scene;

/// Everything that deathmatch maps share: the rules and clocks, the platforms and the waiting area, the kill texts
/// and sounds, the menus and the vote for the next map. What there is to see comes from the map's environment scenes.
void BuildDeathMatch(Scene& scene, const DeathMatchMapLayout& layout);

} // namespace Halvesk
