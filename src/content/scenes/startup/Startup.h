#pragma once

#include "platform/scene/Scene.h"

namespace Halvesk {

class ArcadeGameSwitcher;

/// The first scene of the process. It holds what outlives every scene, and waits for the store to say where to go.
void BuildLoadingScene(Scene& scene);

/// The steps that run on every entry into the main menu. Add it last: it finds the menu's teleports, equipment and
/// settings in the scene. The lists of objects that arcade mode shows and hides, and its toggle, are the caller's.
ArcadeGameSwitcher& AddMainMenuStartup(Scene& scene);

} // namespace Halvesk
