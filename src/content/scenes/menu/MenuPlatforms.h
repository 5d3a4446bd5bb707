#pragma once

#include "content/scenes/menu/MainMenuPieces.h"

namespace Halvesk {

class MainMenuTeleportsController;

struct MenuPlatforms {
    MainMenuTeleportsController& teleports;
    MenuPlatform main;
    MenuPlatform shop;
    MenuPlatform spellbook;
};

/// The three platforms with their markers. `rig` starts on the main one.
MenuPlatforms AddMenuPlatforms(Scene& scene, SceneObject& rig);

} // namespace Halvesk
