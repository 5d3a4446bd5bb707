/*
 * Turns presses in the arcade owner's window into calls on other objects. The inline setting
 * handlers forward to settingsMenu, which writes the setting and redraws its widgets, while the
 * last two handlers ask for another window. No handler here checks settingsMenu, so the scene must
 * have set it before the first press.
 */
#pragma once

#include "ui/menu/MainMenuWindowController.h"
#include "ui/settings/SettingsMenu.h"

namespace Halvesk {

class ArcadeGameSwitcherCore;
class REVozaLeaderboardsToggleController;

/// The settings that the owner of an arcade makes for all guests.
class ArcadeOwnerSettingsController : public MainMenuWindowController {
public:
    // Set by the scene.
    Ref<ArcadeGameSwitcherCore> arcadeGameSwitcher;
    Ref<REVozaLeaderboardsToggleController> reVozaLeaderboardsToggleController;
    Ref<SettingsMenu> settingsMenu;

    void OnToggleArcadeMode();
    void OnToggleOldLeaderboards();
    // Global and local server are two choices, not one flag to flip: pressing the chosen one again
    // leaves it chosen.
    void OnToggleGlobalServer() { settingsMenu->SetGlobalServerToggle(); }
    void OnToggleLocalServer() { settingsMenu->SetLocalServerToggle(); }
    void OnToggleEnglish() { settingsMenu->ToggleEnglishLanguage(); }
    void OnToggleChinese() { settingsMenu->ToggleChineseLanguage(); }
    void OnToggleKorean() { settingsMenu->ToggleKoreanLanguage(); }
    void OnToggleUseDefaultRegion() { settingsMenu->ToggleDefaultServer(); }
    void OnEU() { settingsMenu->SetEUAsDefaultRegion(); }
    void OnAsia() { settingsMenu->SetAsiaAsDefaultRegion(); }
    void OnUS() { settingsMenu->SetUSAsDefaultRegion(); }
    void OnToggleBlood() { settingsMenu->ToggleBlood(); }
    void OnToggleAutoJoin() { settingsMenu->ToggleAutoJoin(); }

    void OnSetup() { SwitchTo(WindowType::LocalServerSetup); }
    void OnBack() { SwitchTo(WindowType::Settings); }
};

} // namespace Halvesk
