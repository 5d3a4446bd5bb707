#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class GoldUICore;
class LevelUI;
class SingleMultiSwitcher;
class Text;

/// The objects that are only shown once the match is over.
class GameOverElementsController : public Component {
public:
    std::vector<Ref<SceneObject>> elementsToDisable;

    void EnableGameOverElements();
    void DisableGameOverElements();
};

/// The menu of a co-op match: the start menu before it, the pause menu during it and the game-over menu after it.
class PauseMenuWave : public Component {
public:
    static inline Event<> OnPauseWindowInitialized;

    // Set by the scene.
    Ref<SceneObject> waitingForTheHostText;
    Ref<SceneObject> continueButton;
    Ref<SceneObject> startButton;
    Ref<SceneObject> youAreKilledText;
    Ref<Text> wavesText;
    Ref<GameOverElementsController> gameOverElements;
    Ref<SingleMultiSwitcher> singleMultiSwitcher;

    /// Binds the menu to its single-player or its multiplayer windows.
    void UpdateWindowsReferences(Ref<SceneObject> pause, std::vector<Ref<SceneObject>> windows,
                                 Ref<SceneObject> gameOver, Ref<LevelUI> level, Ref<GoldUICore> gold);
    void Initialize();
    void InitializePauseWindow();
    void UpdateLevelIndenticator();
    void EnablePauseWindow();
    void DisablePauseWindow();
    void DisableWindowsInPauseMenu();
    void UpdateGameOverElements();
    void SetButtonsForMenuAfterGameStarted();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    Routine InitializeOnceBound();
    void ApplicationPaused();
    void ShowContinueIfManagable();
    void ShowDeathInfo(const std::string& killerMessage);
    void HideDeathInfo();
    void ShowCurrentWave();

    Ref<GoldUICore> goldUI;
    Ref<LevelUI> levelIndicator;
    Ref<SceneObject> gameOverWindow;
    Ref<SceneObject> pauseWindow;
    std::vector<Ref<SceneObject>> windowsInPauseMenu;
    int currentWave = 0;
};

} // namespace Halvesk
