/*
 * Takes the player from the main menu towards a match and records the single-player mode on the
 * way. With arcade mode enabled, the choice between spells and no spells is skipped; otherwise
 * ChooseModeMenuController makes it.
 */
#include "ui/menu/MainWindowController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"

namespace Halvesk {

void SingleplayerModeChanger::ChangeModeToWithSpells() {
    GameInfoCore::SetGameMode(GameInfoCore::GameModeType::Singleplayer);
    GameInfoCore::SetSingleplayerGameMode(GameInfoCore::SingleplayerGameType::WithSpells);
}

void SingleplayerModeChanger::ChangeModeWithoutSpells() {
    GameInfoCore::SetGameMode(GameInfoCore::GameModeType::Singleplayer);
    GameInfoCore::SetSingleplayerGameMode(GameInfoCore::SingleplayerGameType::WithoutSpells);
}

void MainWindowController::OnSingleplayer() {
    if (SettingsUtility::IsArcadeModeEnabled()) {
        SingleplayerModeChanger::ChangeModeToWithSpells();
        SwitchTo(WindowType::SingleplayerChooseLocation);
    } else {
        SwitchTo(WindowType::Singleplayer);
    }
}

void ChooseModeMenuController::OnRPG() {
    SingleplayerModeChanger::ChangeModeToWithSpells();
    SwitchTo(WindowType::SingleplayerChooseLocation);
}

// Arcade here means playing without spells, unlike the arcade mode setting, under which
// OnSingleplayer picks the mode with spells.
void ChooseModeMenuController::OnArcade() {
    SingleplayerModeChanger::ChangeModeWithoutSpells();
    SwitchTo(WindowType::SingleplayerChooseLocation);
}

} // namespace Halvesk
