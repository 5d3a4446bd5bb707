/*
 * Holds one player's name, score, counts and slot, shares them over the network, and switches the
 * local player's hands between bow, open gestures and menu pointer. Exchange passes most values
 * through setters, which store them and raise events. The owner alone subscribes to match events
 * in Enabled; pause, death, platform warnings and game over then choose the hands through
 * ActivateControllers, ActivateBow and ActivateGestures, while isGameOver and warningsEntered hold
 * the pointer in place. When map voting stops, the owner fades out and its network objects are
 * destroyed.
 */
#include "player/PlayerController.h"

#include "archery/slots/SpellSelectController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/settings/SettingsUtility.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/widgets/Markup.h"
#include "platform/widgets/Text.h"
#include "player/death/PlayerDeathController.h"
#include "player/hands/HandsDominanceSwitcher.h"
#include "player/model/PlayerColorSetter.h"
#include "player/rig/PlatformWarning.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "progression/experience/PlayerExperience.h"
#include "pvp/match/DeathMatchController.h"
#include "pvp/match/TournamentOrderOfLastHitSyncer.h"
#include "pvp/tournament/TournamentPlayer.h"
#include "ui/floating/FloatTextCanvas.h"

namespace Halvesk {

void PlayerController::Awake() {
    // A copy of someone else's player keeps its helmet as it is and does not react when voting
    // stops.
    if (!IsMine()) {
        return;
    }
    if (helmetMeshRenderer && RoomPropertiesController::GetGameType() == GameType::Deathmatch) {
        helmetMeshRenderer->SetEnabled(false);
    }
    MapVotingController::OnStopVoting.Add(this, &PlayerController::LeaveMatch);
}

void PlayerController::Enabled() {
    cachedCamera = Camera::Main();
    OnPlayerJoined(this);
    if (!IsMine()) {
        return;
    }
    WhileEnabled(PauseController::OnPauseOpened, &PlayerController::ActivateControllers);
    WhileEnabled(PauseController::OnPauseClosed, &PlayerController::ResumeAfterPause);
    WhileEnabled(PlayerDeathControllerCore::OnDeathStart, &PlayerController::ActivateGestures);
    WhileEnabled(PlayerDeathControllerCore::OnDeathEnd, &PlayerController::RespawnPlayer);
    WhileEnabled(PlatformWarning::OnLocalPlayerEnter, &PlayerController::StrayFromPlatform);
    WhileEnabled(PlatformWarning::OnLocalPlayerExit, &PlayerController::ReturnToPlatform);
    WhileEnabled(WaveMatchController::OnGameFinished, &PlayerController::SetGameOver);
    WhileEnabled(DeathMatchController::OnGameFinished, &PlayerController::SetGameOver);
}

void PlayerController::Disabled() {
    OnPlayerRemoved(this);
}

void PlayerController::Update() {
    // Runs once: the flag is set even if no main camera is found at that moment. cachedCamera
    // serves only as a condition; the camera switched off is looked up anew.
    if (GameInfoCore::IsBot && cachedCamera && !haveDisabledCameraForBot) {
        haveDisabledCameraForBot = true;
        if (const Ref<Camera> camera = Camera::Main()) {
            camera->SetEnabled(false);
        }
    }
}

void PlayerController::Exchange(Stream& stream) {
    // The order of these values is what both ends must agree on. Those with a setter go through
    // it, so that a received change raises its events too.
    stream.Value(playerName, this, &PlayerController::SetName);
    stream.Value(score, this, &PlayerController::SetScore);
    stream.Value(level);
    stream.Value(kills, this, &PlayerController::SetHits);
    stream.Value(deaths, this, &PlayerController::SetDeaths);
    stream.Value(tournamentPersistentID);
    stream.Value(orderOfLastHit, this, &PlayerController::SetOrderOfLastHit);
    stream.Value(playerId, this, &PlayerController::ReceivePlayerId);
    stream.Value(disposed);
}

// A received -1 leaves slot 3 in place on the master, but replaces it on any other peer.
void PlayerController::ReceivePlayerId(int id) {
    // The master keeps the slot that it assigned while the owner has yet to hear of it.
    if (id >= 0 || !Network::IsMaster()) {
        SetPlayerId(id);
    }
}

void PlayerController::InitializeWithPlayer() {
    SetEnabled(true);
    if (IsMine()) {
        InitializeOwner();
    }
    // Comes last, so listeners find the owner's starting values already set.
    OnPlayerAwake(this);
}

void PlayerController::InitializeOwner() {
    SetScore(0);
    SetDeaths(0);
    SetHits(0);
    SetOrderOfLastHit(0);
    if (TournamentRoomPropertiesController::IsInTournamentRoom()) {
        tournamentPersistentID = TournamentPlayer::LocalPlayerPersistentID();
    }
    SetName(GameInfoCore::PlayerName());
    // Reads playerName, so SetName has to run before it.
    Network::SetNickname(playerName);
    SetPlayerNameTextVisibility(false);
    if (GameInfoCore::IsBot) {
        // Replaces the zeros set above: a bot starts with hits and deaths that are not above zero.
        SetHits(Random.Range(-5, 0));
        SetDeaths(Random.Range(-5, 0));
        SetOrderOfLastHit(Random.Range(0, 10));
    }
    SetLevel(static_cast<float>(SettingsUtility::IsArcadeModeEnabled() ? PlayerExperience::LevelOfArcadePlayer
                                                                       : PlayerExperience::Level()));
    OnPlayerLevelUpdated();
    // In a deathmatch, the ability to cast is left here as it was.
    if (RoomPropertiesController::GetGameType() != GameType::Deathmatch) {
        SetCanCastSpells(GameInfoCore::SingleplayerGameMode() == GameInfoCore::SingleplayerGameType::WithSpells ||
                         GameInfoCore::GameMode() == GameInfoCore::GameModeType::Multiplayer);
    }
}

void PlayerController::InitializeWithoutPlayer() {
    SetEnabled(false);
    SetPlayerNameTextVisibility(false);
    // Set directly, not by SetPlayerId, so no OnPlayerIdSet is raised and the colour stays.
    playerId = NoPlayerId;
}

void PlayerController::SetReferences(Ref<Halvesk::PlayerDeathController> deathController) {
    playerDeathController = deathController;
}

void PlayerController::SetName(const std::string& name) {
    if (playerName != name) {
        playerName = name;
        // Escaped, so that a name with angle brackets is shown as typed and cannot change its own
        // size or colour.
        playerNameText->TextComponent->text = EscapeMarkup(name);
    }
    // Raised even if the name is the same.
    OnPlayerNameChange();
}

void PlayerController::SetPlayerNameTextVisibility(bool shouldBeVisible) {
    playerNameText->Object().SetActive(shouldBeVisible);
}

void PlayerController::SetPlayerId(int id) {
    // The exchange stores the new id and returns the old one, so a repeated id ends here with
    // neither a new colour nor an event.
    if (std::exchange(playerId, id) == id) {
        return;
    }
    // Losing the slot is announced as well, but the colour of the last slot remains.
    if (id != NoPlayerId) {
        playerColorSetter->SetPlayerColor(id);
    }
    OnPlayerIdSet(this);
}

void PlayerController::SetScore(float value) {
    if (std::exchange(score, value) != value) {
        OnPlayerScoreNumberChange();
    }
}

void PlayerController::SetHits(int value) {
    if (std::exchange(kills, value) == value) {
        return;
    }
    if (IsMine()) {
        // Called before both events below, and for any change, including one to zero or less.
        TournamentOrderOfLastHitSyncer::ApplyOrderOfLastHitFromMaster(Network::LocalPlayer()->ActorNumber());
    }
    OnPlayerKillsNumberChange();
    if (IsMine()) {
        OnLocalPlayerKillsNumberChange();
    }
}

void PlayerController::SetDeaths(int value) {
    if (std::exchange(deaths, value) == value) {
        return;
    }
    OnPlayerDeathsNumberChange();
    if (IsMine()) {
        OnLocalPlayerDeathsNumberChange();
    }
}

void PlayerController::SetOrderOfLastHit(int value) {
    // There is no check for a change: listeners to the kills event are called for each order
    // received, even when the kills are the same.
    orderOfLastHit = value;
    OnPlayerKillsNumberChange();
}

bool PlayerController::IsPlayerDead() const {
    // Needs playerDeathController, which SetReferences fills in.
    return playerDeathController->IsDead();
}

Ref<PlayerDeathController> PlayerController::PlayerDeathController() const {
    return playerDeathController.As<Halvesk::PlayerDeathController>();
}

Ref<TeleportCollider> PlayerController::ActualTeleportPlatform() const {
    return teleportPlatformHolder->CurrentTeleportCollider();
}

bool PlayerController::CanCastSpells() const {
    // One selector answers for both, as SetCanCastSpells switches the two together.
    return spellSelectController && spellSelectController->IsEnabled();
}

void PlayerController::SetCanCastSpells(bool canCast) {
    spellSelectController->SetEnabled(canCast);
    leftHandedSpellSelectController->SetEnabled(canCast);
}

int PlayerController::GetPlayerToThrowAtObjectID() const {
    return ViewId();
}

void PlayerController::ActivateControllers() {
    if (IsMine()) {
        HandsController& hands = *handsDominanceSwitcher->HandsController();
        hands.isInMenu = true;
        hands.SetNoGestures();
        hands.SetCurrentHandsType(HandsController::HandsType::Controllers);
    }
}

void PlayerController::ActivateBow() {
    // A dead player gets no bow, so RespawnPlayer counts on the death being over by the time
    // OnDeathEnd is raised.
    if (!IsPlayerDead() && IsMine()) {
        HandsController& hands = *handsDominanceSwitcher->HandsController();
        hands.isInMenu = false;
        hands.SetNoGestures();
        hands.SetCurrentHandsType(HandsController::HandsType::Archery);
    }
}

void PlayerController::ActivateGestures() {
    // An offline room never says that it is restarting, and its game-over window needs the pointer too.
    if (isGameOver || RoomPropertiesController::GetGameState() == GameStates::Restarting) {
        return;
    }
    HandsController& hands = *handsDominanceSwitcher->HandsController();
    // Once set, this stays until RespawnPlayer clears it.
    if (IsPlayerDead()) {
        hands.isGhostly = true;
    }
    if (IsMine()) {
        hands.isInMenu = false;
        hands.SetOpenGestures();
        hands.SetCurrentHandsType(HandsController::HandsType::Gestures);
    }
}

void PlayerController::RespawnPlayer() {
    // The player may have changed hands while dead.
    handsDominanceSwitcher->rightHandedHandsController->isGhostly = false;
    handsDominanceSwitcher->leftHandedHandsController->isGhostly = false;
    // After the end of the game, a respawn must leave the pointer for the game-over window.
    if (isGameOver) {
        ActivateControllers();
    } else {
        ActivateBow();
    }
    if (RoomPropertiesController::GetGameState() != GameStates::Restarting) {
        PauseController::Instance()->ClosePause();
    }
}

void PlayerController::ResumeAfterPause() {
    // ReturnToPlatform shares this choice, so a player who strayed while dead gets the gestures
    // back, not the bow.
    if (IsPlayerDead()) {
        ActivateGestures();
    } else {
        ActivateBow();
    }
}

void PlayerController::StrayFromPlatform() {
    // Warnings can overlap: after entering two and leaving one, the count is 1 and the pointer
    // stays.
    ++warningsEntered;
    ActivateControllers();
}

void PlayerController::ReturnToPlatform() {
    // An exit without an entry leaves the count at 0. Were it to reach -1, the next entry and exit
    // would end at -1 again and the hands would not come back.
    warningsEntered = std::max(warningsEntered - 1, 0);
    // Without their pointer, players could not leave the start, pause and game-over windows.
    const PauseController& pause = *PauseController::Instance();
    if (warningsEntered == 0 && pause.IsPauseManagable() && !pause.IsPauseMenuOpened()) {
        ResumeAfterPause();
    }
}

void PlayerController::SetGameOver() {
    // From here on ActivateGestures returns at once, and RespawnPlayer picks the controllers.
    isGameOver = true;
    ActivateControllers();
}

void PlayerController::LeaveMatch() {
    FadeCameraController::Instance()->FadeOutSmooth();
    StartRoutine(DisposeWhenFadedOut());
}

Routine PlayerController::DisposeWhenFadedOut() {
    // The wait keeps the player's objects in place until the fade has ended, so they do not vanish
    // in plain view.
    co_await Until([] { return FadeCameraController::Instance()->IsFadedOut; });
    Network::DestroyPlayerObjects(Network::LocalPlayer());
    // Set after the call that destroys the objects; Exchange carries it to the other peers.
    disposed = true;
}

} // namespace Halvesk
