#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Shows the lobby with the tournament's panels in a tournament build, unless that runs in an arcade.
class LobbyContentSwitcher : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> oldLobby;
    Ref<SceneObject> newLobby;

private:
    void Start() override;
};

/// Hides the small invitation to a tournament once the player has accepted it.
class OnJoinCanvasDisabler : public Component {
public:
    Ref<SceneObject> miniCanvasObjectToDisable;

    void DisableCanvas() { miniCanvasObjectToDisable->SetActive(false); }
};

/// Covers the view of a player who joins a tournament until its scenes are there.
class PlayerTournamentJoiningScreenController : public Component {
public:
    Ref<SceneObject> overlay;

private:
    void Enabled() override;
    void HideOverlay() { overlay->SetActive(false); }
};

} // namespace Halvesk
