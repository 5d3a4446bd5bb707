#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class GoldUICore;
class LevelUI;
class PauseMenuWave;

/// Picks the single-player or the multiplayer windows of a co-op match, and hands them to the pause menu.
class SingleMultiSwitcher : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> singlePlayerMenu;
    Ref<SceneObject> multiplayerMenu;
    std::vector<Ref<SceneObject>> windowsInPauseMenuSingleplayer;
    std::vector<Ref<SceneObject>> windowsInPauseMenuMultiplayer;
    Ref<SceneObject> pauseWindowSingleplayer;
    Ref<SceneObject> pauseWindowMultiplayer; ///< Online it is the start and the game-over window too.
    Ref<SceneObject> startWindowSingleplayer;
    Ref<SceneObject> gameOverWindowSingleplayer;
    Ref<LevelUI> singlePlayerLevelIndicator;
    Ref<LevelUI> multiplayerPlayerLevelIndicator;
    Ref<GoldUICore> singlePlayerGoldUI;
    Ref<GoldUICore> multiplayerPlayerGoldUI;
    Ref<PauseMenuWave> pauseMenu;

    /// The pause menu has its windows.
    bool Initialized = false;

private:
    void Start() override;
};

} // namespace Halvesk
