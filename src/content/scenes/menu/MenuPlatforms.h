#pragma once

#include "content/scenes/menu/MainMenuPieces.h"

namespace Halvesk {

class MainMenuTeleportsController;

/// The middles of the platforms' floors. Their decks reach 0.3 down, and from each the player looks along Z.
namespace MenuLayout {
inline constexpr Vector3 MainPlatform{0, 0, 0};
inline constexpr Vector3 ShopPlatform{11.5f, 0, 12.5f};
inline constexpr Vector3 SpellbookPlatform{-11.5f, 0, 12.5f};
inline constexpr float PlatformRadius = 2.8f;
} // namespace MenuLayout

struct MenuPlatforms {
    MainMenuTeleportsController& teleports;
    MenuPlatform main;
    MenuPlatform shop;
    MenuPlatform spellbook;
};

/// The three platforms with their markers. `rig` starts on the main one.
MenuPlatforms AddMenuPlatforms(Scene& scene, SceneObject& rig);

} // namespace Halvesk
