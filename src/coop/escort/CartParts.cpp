/*
 * Brings the cart into play and follows its progress. The master creates it on the road and sets
 * it up through SetCartID; the id then travels in the exchange, and other clients run the same
 * setup once they find the view. Apart from that, each opened gate makes the master send movement
 * again, and a detector compares the cart's direction with the local player's head.
 */
#include "coop/escort/CartParts.h"

#include "coop/escort/CartController.h"
#include "coop/escort/EnemiesSlotsController.h"
#include "coop/escort/PayloadGate.h"
#include "enemies/curves/Spline.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/match/OnJoinPositionSynchronizer.h"
#include "platform/rendering/Camera.h"
#include "player/PlayersManager.h"
#include "player/rig/PlayerCameraController.h"

#include <deque>

namespace Halvesk {

void CartSpawnController::SetCartID(int viewId) {
    if (viewId < 0 || cartID != -1) {
        return;
    }
    const Ref<NetworkView> view = Network::FindView(viewId);
    const Ref<CartController> cart = view ? view->Object().GetInChildren<CartController>() : nullptr;
    if (!cart) {
        return;
    }
    // The slots use up the points they are given, so they get a copy and the scene's own list
    // stays whole.
    if (const Ref<EnemiesSlotsController> slots = cart->Object().GetInChildren<EnemiesSlotsController>()) {
        slots->SetRoutes({cartEnemyRoutePointsPool.begin(), cartEnemyRoutePointsPool.end()});
    }
    cart->CartBehaviour()->Initialize(spawnRoutePoint, additionalSpawnRoutePoints);
    // Written last: after a failed lookup the id is still -1, which lets a later value through.
    cartID = viewId;
}

// Without a spline the cart takes the place and direction of the spawn point itself, and the
// distance is not used.
void CartSpawnController::SpawnCart() {
    const Spline* spline = spawnRoutePoint->Spline();
    const Vector3 position =
        spline ? spline->GetPointAtDistance(spawnDistanceFromRouteStart) : spawnRoutePoint->Object().Position();
    const Vector3 forward =
        spline ? spline->GetForwardAtDistance(spawnDistanceFromRouteStart) : spawnRoutePoint->Object().Forward();
    const Ref<SceneObject> cart = Network::InstantiateRoomObject(cartPrefab.Name(), position, LookRotation(forward));
    if (!cart) {
        return;
    }
    const Ref<NetworkView> view = cart->Get<NetworkView>();
    SetCartID(view ? view->Id() : -1);
    // Raised after SetCartID, so that listeners meet a cart whose setup has already been tried.
    OnCartSpawned();
}

void CartSpawnController::Exchange(Stream& stream) {
    stream.Value(cartID, this, &CartSpawnController::SetCartID);
}

void CartOnGateMovementSynchronizer::Enabled() {
    WhileEnabled(PayloadGate::OnAnyGateOpened, &CartOnGateMovementSynchronizer::SynchronizeMovement);
}

void CartOnGateMovementSynchronizer::SynchronizeMovement() {
    if (!Network::IsMaster()) {
        return;
    }
    const Ref<PlayersManager> players = PlayersManager::Instance();
    for (const Ref<RouteController>& route : routeControllers) {
        // Without a players manager the routes are skipped, but the positions below are still
        // sent.
        if (route && players) {
            route->Synchronize(players->PhotonPlayersOthers());
        }
    }
    for (const Ref<OnJoinPositionSynchronizer>& position : onJoinPositionSynchronizers) {
        if (position) {
            position->SynchronizeToMaster();
        }
    }
}

void PayloadNearPlayerDetector::Update() {
    // Until the camera's eye exists there is nothing to compare, so each frame looks for it again.
    if (!localPlayerTransform) {
        const Ref<PlayerCameraController> camera = PlayerCameraController::Instance();
        if (camera && camera->CameraEye()) {
            localPlayerTransform = camera->CameraEye()->Object();
        }
        return;
    }
    const Vector3 toHead = localPlayerTransform->Position() - Object().Position();
    const float distance = Length(toHead);
    // Positive while the head is ahead of the cart, negative once it is behind: 3 ahead and 4
    // aside gives 0.6, 3 behind gives -0.6. A head at the cart's own position gives 0, which
    // changes nothing below.
    const float facing = distance > 0.00001f ? Dot(Object().Forward(), toHead / distance) : 0;
    // The flag keeps the event from repeating each frame; the player must get ahead again to rearm
    // it. A player who is behind from the start also raises it once.
    if (facing < 0 && !passedPlayer) {
        passedPlayer = true;
        OnPlayerOvertake();
    } else if (facing > 0 && passedPlayer) {
        passedPlayer = false;
    }
}

} // namespace Halvesk
