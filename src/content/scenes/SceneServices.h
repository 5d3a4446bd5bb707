#pragma once

#include "platform/scene/Scene.h"

namespace Halvesk {

class MatchSceneController;

/// What every level needs, the menu too: the local pool, the loader of its environment, the loading screen, and its
/// language. Add it first.
void AddSceneServices(Scene& scene);

/// What every match needs: the networked pool, its life cycle, and the care of those who join and leave. Add it after
/// the floating texts and the scoreboards' updater.
MatchSceneController& AddMatchServices(Scene& scene);

} // namespace Halvesk
