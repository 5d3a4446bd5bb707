#pragma once

#include "content/windows/WindowKit.h"
#include "devtools/TesterButtonDisabler.h"
#include "foundation/game/GameInfoCore.h"
#include "ui/windows/WindowsTransitionController.h"

#include <vector>

// The testers' windows of the matches. They speak English only, and a release build has none of them.
namespace Halvesk {

class DeathMatchGameTimeController;
class TesterMenu;

/// The tester menu of a wave or escort match. Every build has it, with its view, so that the scene's views are
/// numbered alike in all of them.
TesterMenu& AddTesterMenu(Scene& scene);

/// The testers' window, the wave chooser and the gold stepper, in that menu.
void AddTesterWindows(SceneObject& menu, TesterMenu& testerMenu, std::vector<WindowTransition>& transitions);

/// The deathmatch's testers' window, which sets the clock.
void AddDeathMatchTesterWindow(SceneObject& menu, DeathMatchGameTimeController& clock,
                               std::vector<WindowTransition>& transitions);

/// The button that leads from a window to the testers' window, for the master alone.
template <class Controller>
void AddTesterButton(const Area& area, Controller& controller) {
    if (GameInfoCore::isReleaseBuild) {
        return;
    }
    SceneObject& button = AddButton(area, "Tester", "Tester").OnPress(controller, &Controller::OnTester).object;
    controller.Object().template Add<TesterButtonDisabler>().testerButton = button;
}

} // namespace Halvesk
