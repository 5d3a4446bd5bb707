#pragma once

#include "content/scenes/WaveMapLayout.h"
#include "platform/scene/Scene.h"

namespace Halvesk {

/// Things to try a bow on while the orcs are still far: a brazier on the first platform that lights arrows, and beside
/// the gate a straw man, his swinging shield, a pumpkin, and a screen with a window.
void AddPracticeGround(Scene& scene, const WaveMapLayout& layout);

} // namespace Halvesk
