#pragma once

#include "platform/scene/Scene.h"

namespace Halvesk {

class MenuTeleporter;
class SettingsMenu;
class WindowsTransitionController;

/// One of the main menu's platforms, as those who furnish it see it.
struct MenuPlatform {
    /// The middle of the floor; the player looks along its Z. What stands here is always seen.
    SceneObject& floor;
    /// The same place, but active only while the player stands on it.
    SceneObject& whileVisited;
    /// Below `whileVisited`, at reading height and distance: the parent for windows.
    SceneObject& windows;
    /// A transition controller is deactivated by the next one, so list its object in `itemsOfActivePlatform`.
    MenuTeleporter& teleporter;
};

/// What the parts of the main menu that are built elsewhere attach themselves to.
struct MainMenuAnchors {
    Scene& scene;
    /// The player's rig, with the menu hands below it.
    SceneObject& rig;
    MenuPlatform main;
    MenuPlatform shop;
    MenuPlatform spellbook;
    /// Answers for the windows of the main platform.
    WindowsTransitionController& transitions;
    SettingsMenu& settingsMenu;
};

} // namespace Halvesk
