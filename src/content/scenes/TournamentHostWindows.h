#pragma once

#include "platform/scene/Ref.h"

namespace Halvesk {

class Scene;
class SceneObject;
class TournamentHostingController;
class TournamentInfoWindowController;
class TournamentMasterWindowsSwitcher;

/// What the host sees of its hall: the windows of hosting, the information window and the settings panel.
struct TournamentHostWindows {
    Ref<TournamentMasterWindowsSwitcher> switcher;
    Ref<TournamentHostingController> hosting;
    Ref<TournamentInfoWindowController> info;
};

/// Under `contents`, which the host alone shows; the hosting starts the rules of `controllersContainer` once the
/// room exists, and the host of a tournament build hosts the schedule's next tournament by itself.
TournamentHostWindows AddTournamentHostWindows(SceneObject& contents, SceneObject& controllersContainer,
                                               bool isAutomatic);

/// For testers, above the windows: the phase of the tournament's clock, the time left in it and the state.
void AddTournamentDebugTimers(Scene& scene);

} // namespace Halvesk
