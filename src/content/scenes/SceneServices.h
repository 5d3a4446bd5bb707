#pragma once

#include "platform/scene/Scene.h"

namespace Halvesk {

class MatchSceneController;
class Scoreboard;

/// What every level needs, the menu too: the local pool, the loader of its environment, the loading screen, and its
/// language. Add it first.
void AddSceneServices(Scene& scene);

/// The part of those that covers the view while the client waits.
void AddLoadingScreen(SceneObject& root);

/// What every match needs: the networked pool, its life cycle, and bringing late joiners up to date.
MatchSceneController& AddMatchServices(Scene& scene);

/// Announces those who join and leave the match, and refreshes the scoreboard for them. Add it after the floating
/// texts.
void AddArrivalsAndDepartures(MatchSceneController& match, Scoreboard& scoreboard);

} // namespace Halvesk
