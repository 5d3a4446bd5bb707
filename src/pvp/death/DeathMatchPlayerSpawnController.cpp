/*
 * Moves players to platforms by a request that is repeated until it succeeds. The start of a match
 * or the end of a death starts AskUntilMoved, which calls the master; there RpcSpawnPlayer checks
 * the sender, lets ChoosePlatform pick and hands the move to TeleportController. The loop has no
 * direct reply: the local teleport event runs FaceThePlatform, which sets hasMoved and so ends the
 * asking.
 */
#include "pvp/death/DeathMatchPlayerSpawnController.h"

#include "platform/math/Random.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "player/PlayersManager.h"
#include "player/death/PlayerDeathControllerCore.h"
#include "player/rig/SnapTurn.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportController.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "player/teleport/TeleportsManager.h"
#include "pvp/match/DeathMatchController.h"

#include <algorithm>

namespace Halvesk {
namespace {

constexpr float secondsBeforeAskingAgain = 2;

} // namespace

// Both calls are open to every client, so each handler has to check for itself who sent it and
// whether this client is the master.
void DeathMatchPlayerSpawnController::DeclareCalls(RemoteCalls<DeathMatchPlayerSpawnController>& calls) {
    calls.Add<&DeathMatchPlayerSpawnController::RpcSpawnPlayer>("RpcSpawnPlayer", From::Anyone);
    calls.Add<&DeathMatchPlayerSpawnController::RpcRespawnPlayerOnMaster>("RpcRespawnPlayerOnMaster", From::Anyone);
}

void DeathMatchPlayerSpawnController::Awake() {
    DeathMatchController::OnGameStarted.Add(this, &DeathMatchPlayerSpawnController::RequestSpawn);
    PlayerDeathControllerCore::OnDeathEnd.Add(this, &DeathMatchPlayerSpawnController::RequestRespawn);
    TeleportController::localPlayerTeleported.Add(this, &DeathMatchPlayerSpawnController::FaceThePlatform);
}

void DeathMatchPlayerSpawnController::FaceThePlatform() {
    // Set before the early returns, so that the asking ends even when the player cannot be turned.
    hasMoved = true;
    const Ref<PlayerControllerCore> player = PlayersManager::Instance()->LocalPlayer();
    if (!player) {
        return;
    }
    const Ref<TeleportCollider> platform = player->TeleportPlatformHolder()->CurrentTeleportCollider();
    const Ref<SnapTurn> turner = player->PlayerRig()->GetInChildren<SnapTurn>(Inactive::Include);
    if (!platform || !turner) {
        return;
    }
    // Turned about the head, which stays where it stood on the platform. The turning joint streams, so that the
    // others see him look where he looks.
    const SceneObject& head = *player->HeadTransform();
    const Vector3 looks = Flat(head.Rotation() * Axis::Forward);
    const Vector3 faces = Flat(platform->playerRigTransform->Rotation() * Axis::Forward);
    // A head that looks straight up or down has no level direction, and without one there is no
    // angle to turn by.
    if (Length(looks) > 0 && Length(faces) > 0) {
        turner->cameraParent->RotateAround(head.Position(), Axis::Up, SignedAngle(looks, faces, Axis::Up));
    }
}

void DeathMatchPlayerSpawnController::RequestSpawn() {
    // The loops share hasMoved, so an earlier one is stopped before the next begins.
    asking.Stop();
    asking = StartRoutine(AskUntilMoved(false));
}

void DeathMatchPlayerSpawnController::RequestRespawn() {
    asking.Stop();
    asking = StartRoutine(AskUntilMoved(true));
}

Routine DeathMatchPlayerSpawnController::AskUntilMoved(bool isRespawn) {
    // Forgets earlier teleports, which would otherwise end the loop before its first request.
    hasMoved = false;
    // Leaving the Playing state also ends the asking, and a routine that starts outside it sends
    // nothing.
    while (!hasMoved && DeathMatchController::CurrentState() == GameStateDM::Playing) {
        // Without a local player yet, this round sends nothing and the next one looks again.
        if (PlayersManager::Instance()->LocalPlayer()) {
            const int actor = Network::LocalPlayer()->ActorNumber();
            if (isRespawn) {
                Call<&DeathMatchPlayerSpawnController::RpcRespawnPlayerOnMaster>(To::Master, actor);
            } else {
                Call<&DeathMatchPlayerSpawnController::RpcSpawnPlayer>(To::Master, actor);
            }
        }
        co_await Seconds(secondsBeforeAskingAgain);
    }
}

void DeathMatchPlayerSpawnController::RpcRespawnPlayerOnMaster(Sender sender, int playerActorNumber) {
    // A player asks for himself alone.
    if (!Network::IsMaster() || sender.actorNumber != playerActorNumber ||
        !PlayersManager::Instance()->GetPlayerControllerByActorNumber(playerActorNumber)) {
        return;
    }
    // This call comes from the master itself, so RpcSpawnPlayer sees the master as its sender and
    // accepts it as a relay.
    Call<&DeathMatchPlayerSpawnController::RpcSpawnPlayer>(To::Master, playerActorNumber);
}

void DeathMatchPlayerSpawnController::RpcSpawnPlayer(Sender sender, int playerActorNumber) {
    if (!Network::IsMaster()) {
        return;
    }
    // A player asks for himself; the master also passes on the requests of others to itself.
    const bool isRelay = sender.player && sender.player == Network::LocalPlayer();
    const Ref<PlayerControllerCore> player =
        PlayersManager::Instance()->GetPlayerControllerByActorNumber(playerActorNumber);
    // Actor 3 may ask for actor 3. A request from actor 3 for actor 5 is dropped, unless actor 3
    // is this master. The player is looked up anew, because he may have left since a relayed
    // request was checked.
    if ((sender.actorNumber != playerActorNumber && !isRelay) || !player) {
        return;
    }
    // His present platform is passed along so that his own position does not count among the
    // others'. If nothing is free, no answer goes back, and his client simply asks again.
    const Ref<TeleportCollider> platform = ChoosePlatform(player->TeleportPlatformHolder()->CurrentTeleportCollider());
    if (!platform) {
        Log::Info("No free platform for {}, who stays where he is", player->Name());
        return;
    }
    TeleportController::Instance()->HandleTeleportRequest(player, platform);
}

Ref<TeleportCollider> DeathMatchPlayerSpawnController::ChoosePlatform(const TeleportCollider* standingOn) {
    const TeleportsManager& manager = *TeleportsManager::Instance();
    // The waiting area is shared, and no place to fight from.
    TeleportsManager::Platforms candidates = manager.GetTeleportCollidersWithoutPlayers();
    // Leaves the free platforms that hold one player at most.
    std::erase_if(candidates, [](const Ref<TeleportCollider>& platform) { return !platform->isRestrictedToOnePlayer; });
    if (candidates.empty()) {
        return nullptr;
    }
    TeleportsManager::Platforms occupied = manager.GetTeleportCollidersWithPlayers();
    // With no present platform standingOn is null, and every occupied platform counts.
    std::erase_if(occupied, [&](const Ref<TeleportCollider>& platform) { return platform.Get() == standingOn; });

    std::vector<std::pair<float, Ref<TeleportCollider>>> scored;
    for (const Ref<TeleportCollider>& candidate : candidates) {
        float score = 0;
        for (const Ref<TeleportCollider>& other : occupied) {
            // The score is the sum of the distances to all occupied platforms. With others at 0
            // and 10 on a line, a platform at 20 scores 20 + 10 = 30 and one at 4 scores 4 + 6 =
            // 10. If nobody else stands anywhere, all scores are 0.
            score += Distance(candidate->Object().Position(), other->Object().Position());
        }
        scored.emplace_back(score, candidate);
    }
    // The farthest come first. Only the score is compared, so the order among equal scores is not
    // fixed.
    std::ranges::sort(scored, std::greater{}, [](const auto& entry) { return entry.first; });
    const int choices = std::min(static_cast<int>(scored.size()), numberOfPlatformsForRandomization);
    // Picking among the best three keeps the place from being foreseeable. With two candidates
    // choices is 2 and the index must be 0 or 1, which relies on Range leaving out its upper
    // bound; the check for empty candidates ensures at least one choice.
    return scored[Random.Range(0, choices)].second;
}

} // namespace Halvesk
