#pragma once

#include "ui/menu/MainMenuWindowController.h"

namespace Halvesk {

/// Stores which kind of single-player match comes next.
class SingleplayerModeChanger {
public:
    static void ChangeModeToWithSpells();
    static void ChangeModeWithoutSpells();
};

/// The first window of the main menu.
class MainWindowController : public MainMenuWindowController {
public:
    /// Arcade mode always plays with spells, and skips the choice.
    void OnSingleplayer();
    void OnMultiplayer() { SwitchTo(WindowType::Multiplayer); }
    void OnSettings() { SwitchTo(WindowType::Settings); }
};

/// The choice between playing alone with spells and without.
class ChooseModeMenuController : public MainMenuWindowController {
public:
    void OnRPG();
    void OnArcade();
    void OnBack() { SwitchTo(WindowType::Menu); }
};

} // namespace Halvesk
