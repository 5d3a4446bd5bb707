#pragma once

#include "content/scenes/WaveMapLayout.h"
#include "platform/scene/Scene.h"

namespace Halvesk {

/// The ballista, the cannon and the siege tower that a wave map has, as its layout places them.
void AddArtillery(Scene& scene, const WaveMapLayout& layout);

} // namespace Halvesk
