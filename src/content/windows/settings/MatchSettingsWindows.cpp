/*
 * Builds a match's settings window and the two windows opened from it, and pairs each with its
 * window type.
 */
#include "content/windows/settings/MatchSettingsWindows.h"

#include "content/windows/settings/PlayerWindows.h"
#include "content/windows/settings/SettingsWindow.h"
#include "ui/settings/SettingMenuArcadePinner.h"
#include "ui/settings/SettingsWindowController.h"

namespace Halvesk {

MatchSettingsWindows AddMatchSettingsWindows(SceneObject& parent, bool isMultiplayer) {
    const SettingsPlace place = isMultiplayer ? SettingsPlace::MultiplayerMatch : SettingsPlace::SingleplayerMatch;
    SceneObject& settings = AddSettingsWindow(parent, place).Object();
    // AddSettingsWindow puts the pinner on the same object as the controller it returns, so the
    // lookup below finds one.
    return {{{WindowType::Settings, settings},
             {WindowType::Controls, AddControlsWindow(parent, OpenedFrom::Settings).Object()},
             {WindowType::ChoosePlayerNick, AddPlayerNameWindow(parent, OpenedFrom::Settings).Object()}},
            *settings.Get<SettingMenuArcadePinner>()};
}

} // namespace Halvesk
