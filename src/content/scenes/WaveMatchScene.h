#pragma once

#include "content/scenes/WaveMapLayout.h"

namespace Halvesk {

class Scene;

/// Everything that wave maps share: the rules, the enemies' ways, the gate, the players' platforms and the menus.
/// What there is to see comes from the map's environment scenes.
void BuildWaveMatch(Scene& scene, const WaveMapLayout& layout);

} // namespace Halvesk
