#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Hides the leaderboards' button in a build that has none.
class LeaderboardDisabler : public Component {
public:
    Ref<SceneObject> leaderboardsButton;

private:
    void Awake() override;
};

/// Leads from the leaderboards back to the menu that opened them.
class Leaderboards : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> StartMenu;
    Ref<SceneObject> OverMenu;

    bool isStartMenu = true;

    void BackFromLeaderboards();
};

} // namespace Halvesk
