#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class SettingsMenu;
class Text;
class Toggle;

/// Points a settings menu at the widgets of the layout in use: the normal or the arcade one.
class SettingMenuArcadePinner : public Component {
public:
    /// The widgets that each layout has of its own.
    struct Layout {
        Ref<Text> dominantHandText;
        Ref<Toggle> musicToggle;
        Ref<Toggle> voiceChatToggle;
        Ref<Toggle> permaVoiceChatToggle;
        Ref<Toggle> arrowHandOffsetToggle;
        Ref<Toggle> limitUserTracking;
        Ref<Toggle> snapTurnToggle;
    };

    // Set by the scene.
    Ref<SettingsMenu> settingsMenu;
    Layout nonArcade;
    Layout arcade;
    // The arcade layout has neither of these.
    Ref<Toggle> soundsToggleNonArcade;
    Ref<Toggle> controllerVibrationsNonArcade;

    void SetSettingsFields(bool isArcade);

private:
    void Enabled() override;
};

} // namespace Halvesk
