/*
 * Handles two kinds of departure and arrival. The join and remove events of player objects lead to
 * floating messages about other players, while the room's own leave event refreshes the scoreboard
 * and lets the master clear away what the player left behind. A disconnection of this client is
 * passed on as OnGameDisconnected.
 */
#include "foundation/match/MultiplayerGameplayController.h"

#include "platform/system/Log.h"
#include "platform/widgets/Markup.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/scoreboards/Scoreboard.h"

namespace Halvesk {
namespace {

constexpr float genericMessageTime = 2;
constexpr float messageDistanceFromPlayer = 2;

/// False while there is no local player, who would be told.
bool IsAnotherPlayer(const PlayerControllerCore* player) {
    const Ref<PlayersManager> registry = PlayersManager::Instance();
    return registry && registry->LocalPlayer() && registry->LocalPlayer() != player;
}

} // namespace

void MultiplayerGameplayController::GenericMessageFromLocalPlayerToOthers(const std::string& text) {
    floatingTextController->ShowMessage(text, genericMessageTime, messageDistanceFromPlayer);
}

void MultiplayerGameplayController::Enabled() {
    WhileEnabled(Network::OnPlayerLeftRoom, &MultiplayerGameplayController::OnPlayerLeftRoom);
    WhileEnabled(Network::OnDisconnected, [](DisconnectCause cause) { OnGameDisconnected(static_cast<int>(cause)); });
}

void MultiplayerGameplayController::Start() {
    // Drops the calls this client has buffered in the room before dispatch is switched on below.
    Network::RemoveBufferedCalls(Network::LocalPlayer());
    Network::SetDispatchPaused(false);
    // Unlike the subscriptions in Enabled, these two are not tied to the component being enabled.
    // They can fire while the object is inactive, which is why the handler for leaving tests for
    // that.
    PlayerControllerCore::OnPlayerJoined.Add(this, &MultiplayerGameplayController::InformAboutNewPlayerJoinTheGame);
    PlayerControllerCore::OnPlayerRemoved.Add(this, &MultiplayerGameplayController::InformAboutPlayerLeavingTheGame);
}

void MultiplayerGameplayController::InformAboutNewPlayerJoinTheGame(Ref<PlayerControllerCore> joiningPlayer) {
    if (IsAnotherPlayer(joiningPlayer)) {
        StartRoutine(AnnounceOnceColored(joiningPlayer));
    }
}

Routine MultiplayerGameplayController::AnnounceOnceColored(Ref<PlayerControllerCore> joiningPlayer) {
    // The master knows the slot before the player's stream has brought the name.
    const auto hasLeft = [joiningPlayer] { return !joiningPlayer || !joiningPlayer->Object().IsActive(); };
    // Waits for both the slot and the name, or for the player to go. hasLeft is tested first, so
    // the id and the name of a removed player are never read.
    co_await Until([&] { return hasLeft() || (joiningPlayer->PlayerId() >= 0 && !joiningPlayer->Name().empty()); });
    // The wait also ends when the player leaves before being complete; such a player is not
    // announced.
    if (!hasLeft()) {
        Log::Banner("Player {} joined the game", joiningPlayer->Name());
        // The name is escaped so that markup characters in it show up as plain text; the line
        // break is added afterwards.
        GenericMessageFromLocalPlayerToOthers(EscapeMarkup(joiningPlayer->Name()) + "\n" +
                                              LocalizedStringsCore::txtJoinedTheGame);
    }
}

void MultiplayerGameplayController::InformAboutPlayerLeavingTheGame(Ref<PlayerControllerCore> leavingPlayer) {
    // When the scene ends, every player is removed without having left.
    if (Object().IsActive() && IsAnotherPlayer(leavingPlayer)) {
        Log::Banner("Player {} left the game", leavingPlayer->Name());
        GenericMessageFromLocalPlayerToOthers(EscapeMarkup(leavingPlayer->Name()) + "\n" +
                                              LocalizedStringsCore::txtLeftTheGame);
    }
}

void MultiplayerGameplayController::OnPlayerLeftRoom(Ref<NetworkPlayer> player) {
    scoreboard->RefreshScoreboard();
    // Raised on every client. On the master it has to precede the removal below, so that listeners
    // there can still reach the player's objects.
    OnBeforePlayerDestroy(player);
    // One client does the clean-up for the whole room; the others only refresh their scoreboard
    // and raise the event.
    if (Network::IsMaster()) {
        Log::Info("Remove Player {}", player->Nickname());
        Network::RemoveBufferedCalls(player);
        Network::DestroyPlayerObjects(player);
    }
}

} // namespace Halvesk
