#pragma once

#include "content/scenes/WaveMapLayout.h"

namespace Halvesk {

class Scene;

/// What a build that is not a release build adds to the elven town for its developers: view points on the platforms
/// where the view can be held for measuring, and cameras for filming, with the board that starts both.
void AddElvenTownDevelopmentTools(Scene& scene, const WaveMapLayout& layout);

} // namespace Halvesk
