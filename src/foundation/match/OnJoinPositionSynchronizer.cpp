/*
 * Sends an object's position, rotation and movement target in a single call, and applies them
 * where it arrives. The call goes to one player when OnJoinSynchronizerController answers a
 * request, and to all others when the route finishes on the master. The object is registered with
 * that controller for as long as it is enabled.
 */
#include "foundation/match/OnJoinPositionSynchronizer.h"

#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RouteController.h"
#include "foundation/match/OnJoinSynchronizerController.h"

namespace Halvesk {

void OnJoinPositionSynchronizer::Synchronize(Ref<NetworkPlayer> player) {
    // The flag holds back only the pose and target; the route and the movement are synchronised
    // regardless.
    if (ShouldSynchronizePosition) {
        SendTransform(player);
    }
    routeController->Synchronize(player);
    enemyMovementController->Synchronize(player);
}

void OnJoinPositionSynchronizer::SynchronizeToMaster() {
    // The end of a route may have removed the object already.
    if (Network::IsMaster() && Object().IsActive()) {
        SendTransform(To::Others);
    }
}

void OnJoinPositionSynchronizer::DeclareCalls(RemoteCalls<OnJoinPositionSynchronizer>& calls) {
    calls.Add<&OnJoinPositionSynchronizer::RPCSsynchronizeTransform>("RPCSsynchronizeTransform", From::Anyone);
}

void OnJoinPositionSynchronizer::Enabled() {
    OnJoinSynchronizerController::Instance()->AddObjectToSynchronize(this);
    WhileEnabled(routeController->OnRouteFinished, &OnJoinPositionSynchronizer::SynchronizeToMaster);
}

void OnJoinPositionSynchronizer::Disabled() {
    // The controller may be gone before this object when a scene is taken down, so it is checked
    // here.
    if (const Ref<OnJoinSynchronizerController> controller = OnJoinSynchronizerController::Instance()) {
        controller->RemoveObjectToSynchronize(this);
    }
}

void OnJoinPositionSynchronizer::SendTransform(const Recipients& recipients) {
    Call<&OnJoinPositionSynchronizer::RPCSsynchronizeTransform>(recipients, Object().Position(), Object().Rotation(),
                                                                enemyMovementController->Target());
}

void OnJoinPositionSynchronizer::RPCSsynchronizeTransform(Sender sender, Vector3 position, Quaternion rotation,
                                                          Vector3 target) {
    // The call is declared From::Anyone because a former master may still be answering this
    // client's request. Calls from other senders are dropped here.
    if (!OnJoinSynchronizerController::Instance()->IsSynchronizedBy(sender)) {
        return;
    }
    Object().SetPose({position, rotation});
    enemyMovementController->SetTarget(target);
    // Raised last, so listeners find the new pose and target in place.
    OnPositionSynchronize();
}

} // namespace Halvesk
