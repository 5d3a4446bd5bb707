/*
 * Waits for the menu's transition controller, then requests the auto-join window or the default
 * one.
 */
#include "ui/windows/DefaultWindowEnabler.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {

bool DefaultWindowEnabler::IsAutoJoinInEffect() {
    return SettingsUtility::IsAutoJoinEnabled() && SettingsUtility::IsArcadeModeEnabled();
}

Routine DefaultWindowEnabler::OpenWhenReady() {
    co_await Until([this] { return windowsTransitionController->IsActive(); });
    if (GameInfoCore::IsEnteringGame && IsAutoJoinInEffect()) {
        OnOpenWindowRequest(autoJoinWindow);
        // Cleared once used, so that enabling the menu again opens the default window unless the
        // flag is set anew.
        GameInfoCore::IsEnteringGame = false;
    } else {
        OnOpenWindowRequest(defaultWindowType);
    }
}

} // namespace Halvesk
