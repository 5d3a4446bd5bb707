#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class SettingsMenu;
class Toggle;

/// Shows the auto-join row, or its greyed-out look while the setting cannot be on.
class AutoJoinToggleController : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> autoToggle;
    std::vector<Ref<SceneObject>> autoToggleShaded;

    void SetAutoToggle(bool ShouldToggleBeVisible);

private:
    void Enabled() override;
};

/// Gives the settings a language row of its own on the platform that offers only English and Chinese.
class PicoVRSettingsController : public Component {
public:
    // Set by the scene.
    Ref<SettingsMenu> settingsMenu;
    Ref<SceneObject> languageSettings;
    Ref<Toggle> englishLanguageToggle;
    Ref<Toggle> chinesseLanguageToggle;

private:
    void Start() override;
};

/// Shows the arcade's advanced settings in place of those of another store's edition.
class AdvancedSettingsContentSwitcher : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> arcadeContent;
    Ref<SceneObject> viveportContent;

private:
    void Enabled() override;
};

/// Remembers which window the settings lead back to, in a menu without a transition controller.
class BackFromSettingsWindowOpeningController : public Component {
public:
    void SetWindowToOpen(SceneObject& window) { windowToOpen = window; }
    void OpenProperWindow() { windowToOpen->SetActive(true); }

private:
    Ref<SceneObject> windowToOpen;
};

/// Writes the game's version into the text on its object.
class DisplayGameVersionInSettings : public Component {
private:
    void Start() override;
};

} // namespace Halvesk
