/*
 * Rebinds the widget references of a SettingsMenu to the layout that arcade mode calls for, each
 * time this component is enabled, and then has the menu redraw.
 */
#include "ui/settings/SettingMenuArcadePinner.h"

#include "foundation/settings/SettingsUtility.h"
#include "ui/settings/SettingsMenu.h"

namespace Halvesk {

void SettingMenuArcadePinner::Enabled() {
    SetSettingsFields(SettingsUtility::IsArcadeModeEnabled());
}

void SettingMenuArcadePinner::SetSettingsFields(bool isArcade) {
    const Layout& layout = isArcade ? arcade : nonArcade;
    SettingsMenu& menu = *settingsMenu;
    menu.dominantHandText = layout.dominantHandText;
    menu.musicToggle = layout.musicToggle;
    menu.voiceChatToggle = layout.voiceChatToggle;
    menu.permaVoiceChatToggle = layout.permaVoiceChatToggle;
    menu.limitUserTrackingToggle = layout.limitUserTracking;
    menu.arrowHandOffsetToggle = layout.arrowHandOffsetToggle;
    menu.snapTurnToggle = layout.snapTurnToggle;
    if (!isArcade) {
        menu.soundsToggle = soundsToggleNonArcade;
        menu.controllerVibrationsToggle = controllerVibrationsNonArcade;
    }
    // The newly bound widgets may still show an old state, so they are filled from the settings
    // once the last reference has been replaced.
    menu.UpdateVisuals();
}

} // namespace Halvesk
