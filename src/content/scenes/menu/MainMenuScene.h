#pragma once

#include "platform/scene/Scene.h"

namespace Halvesk {

/// The camp in which the player chooses a game, shops and learns spells.
void BuildMainMenuScene(Scene& scene);

} // namespace Halvesk
