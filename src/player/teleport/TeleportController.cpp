/*
 * Carries a teleport from request to arrival. A shared platform is entered directly, while a
 * one-player platform is first asked of the master, whose closing of it decides who gets it.
 * Either way the move ends in TeleportLocalPlayer on the moving player's own client, which
 * arranges the reopening of the platform left behind, moves the rig and pause menu, and updates
 * the player's holder. Platforms cross the network as ids, so each receiving call looks its
 * platform up and does nothing if the id is unknown.
 */
#include "player/teleport/TeleportController.h"

#include "coop/pause/PauseMenuManager.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "player/PlayersManager.h"
#include "player/teleport/TeleportPlatformHolder.h"
#include "player/teleport/TeleportsManager.h"

namespace Halvesk {

void TeleportController::DeclareCalls(RemoteCalls<TeleportController>& calls) {
    calls.Add<&TeleportController::RPCHandleTeleportRequestByMaster>("RPCHandleTeleportRequestByMaster", From::Anyone);
    // Only the master moves another player: it grants one-player platforms and sends players to a stage or a spawn.
    calls.Add<&TeleportController::RPCTeleportLocalPlayer>("RPCTeleportLocalPlayer", From::Master);
    calls.Add<&TeleportController::RPCEnableTeleportCollider>("RPCEnableTeleportCollider", From::Anyone);
}

void TeleportController::Awake() {
    if (!TryClaimInstance()) {
        Log::Error("There is more than one instance of TeleportController in scene {}. Destroying additional",
                   Scenes::Active().Name());
        Object().Destroy();
    }
}

void TeleportController::HandleTeleportRequest(Ref<PlayerControllerCore> player,
                                               Ref<TeleportCollider> teleportCollider) {
    if (!teleportCollider->isRestrictedToOnePlayer) {
        if (player->IsMine()) {
            TeleportLocalPlayer(*teleportCollider);
        } else {
            // Only the owner's client can run the move, since TeleportLocalPlayer acts on whoever
            // is local there.
            Call<&TeleportController::RPCTeleportLocalPlayer>(player->Owner(), teleportCollider->Id());
        }
    } else if (Network::IsMaster()) {
        HandleTeleportRequestByMaster(*teleportCollider, player->Owner());
    } else {
        // The actor number is the caller's own, because the master drops a request whose sender
        // differs from the player it names.
        Call<&TeleportController::RPCHandleTeleportRequestByMaster>(To::Master, teleportCollider->Id(),
                                                                    Network::LocalPlayer()->ActorNumber());
    }
}

// The platform is closed before the answer goes out. If two players ask for platform 3 at nearly
// the same time, the first request closes it and the second finds it closed and is dropped.
void TeleportController::HandleTeleportRequestByMaster(TeleportCollider& platform, Ref<NetworkPlayer> requester) {
    if (platform.IsPlatformEnabled()) {
        platform.SetPlatformEnabled(false);
        Call<&TeleportController::RPCTeleportLocalPlayer>(requester, platform.Id());
    }
}

void TeleportController::TeleportLocalPlayer(TeleportCollider& target) {
    const Ref<PlayerControllerCore> player = PlayersManager::Instance()->LocalPlayer();
    if (!player) {
        return;
    }
    TeleportPlatformHolder& holder = *player->TeleportPlatformHolder();
    // The holder still names the old platform here. After SetCurrentTeleportCollider it would name
    // the target, and the platform left behind would never be reopened.
    EnableCurrentTeleportCollider(holder.CurrentTeleportCollider(), target);
    target.SetPlatformEnabled(false);
    MovePlayerRig(*player->PlayerRig(), target);
    MovePauseMenu(target);
    holder.SetCurrentTeleportCollider(target);
    Log::Info("Moved to platform {}", target.Id());
    // Raised last, so that listeners find the rig, the menu and the holder already at the new
    // platform.
    localPlayerTeleported(target.Object().Position());
}

void TeleportController::EnableCurrentTeleportCollider(Ref<TeleportCollider> current, const TeleportCollider& target) {
    // Without the last test, a teleport onto the platform already occupied would schedule its
    // reopening under the player.
    if (!current || !current->isEnabledOnPlayerLeft || current == &target) {
        return;
    }
    if (current->isRestrictedToOnePlayer) {
        // The master runs the wait for a one-player platform, as it is the one that grants it; for
        // a shared platform the leaving client runs it itself.
        Call<&TeleportController::RPCEnableTeleportCollider>(To::Master, current->Id());
    } else {
        StartRoutine(EnableAfterDelay(current));
    }
}

Routine TeleportController::EnableAfterDelay(Ref<TeleportCollider> platform) {
    // The flag is exchanged with the platform's state, so a client that becomes master during the
    // wait can see that a reopening is due and do it in MasterSwitched.
    platform->IsWaitingToBeEnabled = true;
    co_await Seconds(platform->secondsAfterPlayerLeftToEnable);
    // A platform switched off meanwhile, as those of an escort's stage left behind are, stays off: had it come back,
    // a player could be sent to a stage whose scenery is gone.
    if (platform->isEnabledOnPlayerLeft) {
        platform->SetPlatformEnabled(true);
    }
    // SetPlatformEnabled clears the flag when it opens the platform; this line also ends the wait
    // when the platform stayed off.
    platform->IsWaitingToBeEnabled = false;
}

void TeleportController::MovePlayerRig(SceneObject& playerRig, const TeleportCollider& teleportCollider) {
    playerRig.SetPosition(teleportCollider.playerRigTransform->Position());
}

void TeleportController::MovePauseMenu(const TeleportCollider& teleportCollider) {
    const SceneObject& anchor = *teleportCollider.pauseMenuTransform;
    // The menu faces the opposite way to its anchor: an anchor with a yaw of 90 degrees gives -90,
    // the same heading as 270.
    PauseMenuManager::Instance()->PauseMenuRootTransform->SetPose(
        {anchor.Position(), Euler(anchor.EulerAngles() - Vector3{0, 180, 0})});
}

void TeleportController::RPCHandleTeleportRequestByMaster(Sender sender, int teleportColliderId,
                                                          int playerActorNumber) {
    const Ref<TeleportCollider> platform = TeleportsManager::Instance()->GetTeleportColliderById(teleportColliderId);
    const Ref<NetworkPlayer> requester = PlayersManager::Instance()->GetPhotonPlayerByActorNumber(playerActorNumber);
    if (platform && requester && sender.actorNumber == playerActorNumber) {
        HandleTeleportRequestByMaster(*platform, requester);
    }
}

void TeleportController::RPCTeleportLocalPlayer(int teleportColliderId) {
    if (const Ref<TeleportCollider> platform =
            TeleportsManager::Instance()->GetTeleportColliderById(teleportColliderId)) {
        TeleportLocalPlayer(*platform);
    }
}

void TeleportController::RPCEnableTeleportCollider(int teleportColliderId) {
    if (const Ref<TeleportCollider> platform =
            TeleportsManager::Instance()->GetTeleportColliderById(teleportColliderId)) {
        StartRoutine(EnableAfterDelay(platform));
    }
}

} // namespace Halvesk
