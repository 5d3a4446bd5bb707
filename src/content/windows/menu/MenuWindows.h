#pragma once

#include "platform/scene/SceneObject.h"

namespace Halvesk {

class FirstWindowsTransitionController;
class WindowsTransitionController;

/// The main window, the single player's choice of mode, both map choices and the settings of a new room.
void AddPlayWindows(SceneObject& parent, WindowsTransitionController& menu);
/// The notice that the server runs another version of the game.
void AddVersionWarning(SceneObject& parent, WindowsTransitionController& menu);
/// The disconnection notice, which both of the menu's controllers can open.
void AddDisconnectionWindow(SceneObject& parent, WindowsTransitionController& menu,
                            FirstWindowsTransitionController& firstStart);

} // namespace Halvesk
