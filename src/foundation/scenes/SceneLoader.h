#pragma once

#include "foundation/scenes/ProcessService.h"

#include <string>
#include <string_view>

namespace Halvesk {

/// Every change of level goes through this one persistent object. It also loads the level of a room that was joined.
class SceneLoader : public Component, public ProcessService<SceneLoader> {
public:
    /// A joined room's scene, of that name, is about to load.
    static inline Event<const std::string&> OnJoinedGame;

    bool shouldLoadNewSceneOnJoinRoom = true;
    /// The scene to load once the offline room has been joined.
    std::string SingleplayerSceneName;

    void LoadLevel(std::string_view sceneName);
    std::string GetSceneToLoadName() const;

    /// Both use the loading screen of the level, which covers the view until that level ends.
    void ShowWaitingForMaster();
    void ShowLoadingScreen(std::string_view loadingScene);

private:
    void Awake() override;
    void Enabled() override;

    void OnJoinedRoom();
    void OnJoinRoomFailed(std::string_view message);
};

} // namespace Halvesk
