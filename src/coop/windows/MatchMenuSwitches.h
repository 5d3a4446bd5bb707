#pragma once

#include "platform/scene/Component.h"

// Small components that fit the match's menu to the state of the match and to the build.
namespace Halvesk {

class PlayerTitlesBoardController;
class SettingMenuArcadePinner;

/// Puts the pause menu's transitions in charge when the match starts, and the game-over menu's when it ends.
class WaveTransitionControllerSwitcher : public Component {
public:
    Ref<SceneObject> pauseTransitionControllerGO;
    Ref<SceneObject> gameOverTransitionControllerGO;

private:
    void Enabled() override;
};

/// Passes the feats of a finished match to the board of titles.
class AddFeatsCallback : public Component {
public:
    Ref<PlayerTitlesBoardController> playerTitlesBoard;

private:
    void Enabled() override;
};

/// Stands the whole menu where the player looks when the match ends, for a map whose last platform faces another way
/// than its player, so that the game-over window and the windows it leads to open in view.
class MenuInViewAtGameOver : public Component {
public:
    /// From the eyes to the menu's middle, in world units.
    float distance = 5.4f;

private:
    void Enabled() override;
};

/// Shows the parts of the menu that suit an arcade venue, or those that suit a home.
class PauseMenuArcadeObjectsEnabler : public Component {
public:
    std::vector<Ref<SceneObject>> nonArcadeModeObjects;
    std::vector<Ref<SceneObject>> arcadeBuildObjects;
    std::vector<Ref<SceneObject>> nonArcadeBuildObjects;
    Ref<SettingMenuArcadePinner> settingMenuArcadePinner;

private:
    void Awake() override;
};

} // namespace Halvesk
