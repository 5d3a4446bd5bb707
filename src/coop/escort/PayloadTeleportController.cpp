/*
 * Spreads the players over the platforms of a stage. MovePlayers records the platforms on the
 * client it runs on, but only the master picks one per player and sends its id to that player's
 * owner, where RPCMovePlayer asks for the teleport. Players who join later get a platform from the
 * recorded list, while a new master starts again from the current stage's own list.
 */
#include "coop/escort/PayloadTeleportController.h"

#include "coop/escort/PayloadStageController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "player/PlayersManager.h"
#include "player/teleport/TeleportController.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "player/teleport/TeleportsManager.h"

#include <algorithm>

namespace Halvesk {
namespace {

bool Holds(const std::vector<Ref<TeleportCollider>>& platforms, const Ref<TeleportCollider>& platform) {
    // An empty reference counts as not held, so a player who stands on no platform is moved too.
    return platform && std::ranges::find(platforms, platform) != platforms.end();
}

} // namespace

void PayloadTeleportController::DeclareCalls(RemoteCalls<PayloadTeleportController>& calls) {
    calls.Add<&PayloadTeleportController::RPCMovePlayer>("RPCMovePlayer", From::Master);
}

void PayloadTeleportController::MovePlayers(const std::vector<Ref<TeleportCollider>>& teleports) {
    currentTeleportColliders = teleports;
    // Stays set until a call moves this client's own player; MasterSwitched reads it if this
    // client becomes master.
    isWaitingForMove = true;
    const Ref<PlayersManager> players = PlayersManager::Instance();
    if (!Network::IsMaster() || !players) {
        return;
    }
    // A choice is only sent here, not yet carried out, so each chosen platform is struck from this
    // copy. Otherwise two players handled in the same pass could be sent to the same one.
    std::vector<Ref<TeleportCollider>> free = teleports;
    // Loops over a copy of the list, so players joining or leaving meanwhile cannot invalidate the
    // iteration.
    for (const Ref<PlayerControllerCore>& player : std::vector(players->players)) {
        const Ref<TeleportPlatformHolder> holder = player ? player->TeleportPlatformHolder() : nullptr;
        if (!holder || Holds(teleports, holder->CurrentTeleportCollider())) {
            continue;
        }
        if (const Ref<TeleportCollider> chosen = MovePlayerOnNetwork(*player, free)) {
            std::erase(free, chosen);
        }
    }
}

void PayloadTeleportController::Enabled() {
    WhileEnabled(PlayersManager::OnPlayerAdded, &PayloadTeleportController::PlayerAdded);
    WhileEnabled(Network::OnMasterSwitched, [this](Ref<NetworkPlayer>) { MasterSwitched(); });
}

Ref<TeleportCollider>
PayloadTeleportController::MovePlayerOnNetwork(PlayerControllerCore& player,
                                               const std::vector<Ref<TeleportCollider>>& platforms) {
    const Ref<TeleportPlatformHolder> holder = player.TeleportPlatformHolder();
    if (!holder) {
        return nullptr;
    }
    const Vector3 from = holder->Object().Position();
    Ref<TeleportCollider> chosen;
    float chosenDistance = 0;
    for (const Ref<TeleportCollider>& platform : TeleportsManager::GetTeleportCollidersWithoutPlayers(platforms)) {
        // Distance is measured to the spot for the player's rig where the platform has one, else
        // to the platform itself.
        const Ref<SceneObject> anchor =
            platform->playerRigTransform ? platform->playerRigTransform : Ref<SceneObject>(&platform->Object());
        const float distance = SquaredLength(anchor->Position() - from);
        // Squared lengths sort like lengths and need no root. The strict comparison keeps the
        // first of equals: with 9, 4 and 4 the second platform wins.
        if (!chosen || distance < chosenDistance) {
            chosen = platform;
            chosenDistance = distance;
        }
    }
    if (chosen) {
        Call<&PayloadTeleportController::RPCMovePlayer>(player.Owner(), chosen->Id());
    }
    return chosen;
}

void PayloadTeleportController::PlayerAdded(Ref<PlayerControllerCore> player) {
    const GameStates state = RoomPropertiesController::GetGameState();
    // The master's own player is left out, and in other game states a newcomer stays where he is.
    if (Network::IsMaster() && player && !player->IsMine() &&
        (state == GameStates::Playing || state == GameStates::Restarting)) {
        MovePlayerOnNetwork(*player, currentTeleportColliders);
    }
}

void PayloadTeleportController::MasterSwitched() {
    const PayloadStage* stage = payloadStageController ? payloadStageController->CurrentStage() : nullptr;
    // The flag starts out true, so the check for a current stage is what prevents a move before
    // the first stage. MovePlayers skips players already on the stage's platforms, so a repeat
    // sends only for the rest.
    if (Network::IsMaster() && isWaitingForMove && stage &&
        RoomPropertiesController::GetGameState() == GameStates::Playing) {
        MovePlayers(stage->teleports);
    }
}

void PayloadTeleportController::RPCMovePlayer(Sender /*sender*/, int teleportIndex) {
    // Only the master may send it; an index that names no platform is dropped.
    const Ref<TeleportsManager> platforms = TeleportsManager::Instance();
    const Ref<TeleportCollider> platform = platforms ? platforms->GetTeleportColliderById(teleportIndex) : nullptr;
    const Ref<PlayersManager> players = PlayersManager::Instance();
    const Ref<PlayerControllerCore> local = players ? players->LocalPlayer() : nullptr;
    // Leaving here keeps isWaitingForMove set, so the move still counts as outstanding on this
    // client.
    if (!platform || !local) {
        return;
    }
    TeleportController::Instance()->HandleTeleportRequest(local, platform);
    isWaitingForMove = false;
}

} // namespace Halvesk
