/*
 * Changes scenes in two steps: FadeAndLoad notes the target scene and starts a fade, and
 * LoadLevelAfterFading disconnects if needed and loads once the fade has ended. After a vote the
 * master instead waits for the players to be disposed and then has the clients load the room's map
 * through RequestLoadLevel. Two routines started in Awake disconnect a client whose room is
 * closing or whose master never shows its state.
 */
#include "foundation/match/MatchSceneController.h"

#include "foundation/rooms/DisconnectMarker.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/scenes/SceneLoader.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "ui/menu/JoinToGameEventHandler.h"

#include <utility>

namespace Halvesk {
namespace {

constexpr float timeToCheckIfRoomIsEmpty = 3;
constexpr float timeToCheckIfMasterIsMissing = 10;
/// On a slow and lossy line the master's state can take longer than the check. A master that is in the room is given
/// this long in all before the client gives up on it.
constexpr float longestWaitForPresentMaster = 60;
constexpr float timeToDisposePlayers = 5;

} // namespace

void MatchSceneController::GoToMainMenu() {
    Log::Banner("Going to Main Menu");
    Time::SetScale(1);
    // Set before the fade, so that OnDisconnected ignores the disconnection LoadLevelAfterFading
    // is about to cause and does not start a second fade.
    IsDisconnecting = true;
    FadeAndLoad(ToText(MapNames::MainMenu));
}

void MatchSceneController::ReloadScene() {
    FadeAndLoad(Scenes::Active().Name());
}

void MatchSceneController::TryToCloseRoom() {
    if (Network::InRoom() && Network::IsMaster() && PlayersManager::Instance()->players.size() == 1) {
        Network::CurrentRoom()->SetOpen(false);
        Network::CurrentRoom()->SetVisible(false);
        // Read by LeaveIfRoomIsClosing on a client that joined from the list while the room was
        // being shut.
        RoomPropertiesController::SetGameState(GameStates::Closing);
    }
}

void MatchSceneController::DeclareCalls(RemoteCalls<MatchSceneController>& calls) {
    calls.Add<&MatchSceneController::RequestLoadLevel>("RequestLoadLevel", From::Master);
}

void MatchSceneController::Awake() {
    if (!Network::InRoom()) {
        DisconnectMarker::MarkDisconnected();
        // The client is already out of the room, so the handler is called directly instead of
        // waiting for an event.
        OnDisconnected();
    }
    StartRoutine(LeaveIfRoomIsClosing());
    if (Network::IsMaster()) {
        // Exchange streams this flag. On the other clients it turns true when the master's state
        // arrives, which ends LeaveIfMasterIsMissing.
        synchronized = true;
    } else {
        StartRoutine(LeaveIfMasterIsMissing());
    }
}

void MatchSceneController::Enabled() {
    WhileEnabled(MapVotingController::OnCountingEnded, &MatchSceneController::LoadLevelAfterMapVoting);
    WhileEnabled(FadeCameraController::OnFadedOut, &MatchSceneController::LoadLevelAfterFading);
    WhileEnabled(Network::OnDisconnected, &MatchSceneController::OnDisconnected);
    WhileEnabled(Network::OnMasterSwitched, &MatchSceneController::OnMasterSwitched);
}

Routine MatchSceneController::LeaveIfRoomIsClosing() {
    co_await Seconds(timeToCheckIfRoomIsEmpty);
    // Clears the flag whether or not the room is closing, so that one join from the list is acted
    // on only once.
    const bool hasJoinedFromList = std::exchange(JoinToGameEventHandler::IsJoining, false);
    if (hasJoinedFromList && RoomPropertiesController::GetGameState() == GameStates::Closing) {
        Network::Disconnect();
    }
}

Routine MatchSceneController::LeaveIfMasterIsMissing() {
    co_await Seconds(timeToCheckIfMasterIsMissing);
    // The first check comes after 10 seconds. With no master the client leaves right then; with
    // one present, waited climbs 10, 11, 12 and so on, and the client gives up at 60.
    for (float waited = timeToCheckIfMasterIsMissing; !synchronized; waited += 1) {
        if (!Network::Master() || waited >= longestWaitForPresentMaster) {
            Log::Warning("The master's match did not show up");
            Network::Disconnect();
            co_return;
        }
        co_await Seconds(1);
    }
}

void MatchSceneController::OnDisconnected() {
    if (!IsWarmLaunch && !IsDisconnecting) {
        FadeAndLoad(ToText(MapNames::MainMenu));
    }
}

void MatchSceneController::FadeAndLoad(std::string sceneName) {
    isChangingSceneAfterFading = true;
    mapToLoad = std::move(sceneName);
    FadeCameraController::Instance()->FadeOutSmooth();
}

void MatchSceneController::LoadLevelAfterFading() {
    if (IsDisconnecting && Network::IsConnected() && !Network::IsOffline()) {
        // Must come before the disconnection, because closing the room needs the client to be in
        // it still.
        TryToCloseRoom();
        Network::Disconnect();
    }
    // Other code may fade the camera too; only a fade begun by FadeAndLoad leads to a load.
    if (isChangingSceneAfterFading) {
        SceneLoader::Instance()->LoadLevel(mapToLoad);
    }
}

void MatchSceneController::LoadLevelAfterMapVoting() {
    // Noted on every client, not just the master: if the role moves during the wait,
    // OnMasterSwitched lets the new master take the wait over.
    isVotingEnded = true;
    if (Network::IsMaster()) {
        StartRoutine(WaitForDisposedPlayers());
    }
}

void MatchSceneController::OnMasterSwitched() {
    if (isVotingEnded) {
        LoadLevelAfterMapVoting();
    }
}

Routine MatchSceneController::WaitForDisposedPlayers() {
    // Scheduled before the wait, which has no time limit of its own: a player still not disposed
    // after 5 seconds is kicked.
    CallAfter(timeToDisposePlayers, [this] { KickNonDisposedPlayers(); });
    co_await Until([] { return PlayersManager::Instance()->AllPlayersWereDisposed(); });
    Call<&MatchSceneController::RequestLoadLevel>(To::All);
    isVotingEnded = false;
}

void MatchSceneController::KickNonDisposedPlayers() {
    // Iterates over a copy, so a kick that changes the registry cannot invalidate the loop.
    for (const Ref<PlayerControllerCore>& player : std::vector(PlayersManager::Instance()->players)) {
        if (player && !player->Disposed()) {
            Network::Kick(player->Owner());
        }
    }
}

void MatchSceneController::RequestLoadLevel() {
    // The call carries no map name; each client reads it from the room's properties.
    SceneLoader::Instance()->LoadLevel(RoomPropertiesController::GetGameMapString());
}

} // namespace Halvesk
