/*
 * Moves and turns an enemy towards its target in each frame, once the game is synchronized. Update
 * packs the route's state into steps, and the movement processor works out the position and
 * rotation from them. Planning a route calls all clients to aim at its next point, and FollowRoute
 * then moves the target on from point to point.
 */
#include "enemies/movement/EnemyMovementController.h"

#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"

namespace Halvesk {
namespace {

bool IsSamePlace(const Vector3& a, const Vector3& b) {
    // The limit is on the square, so places less than 0.00001 apart count as the same.
    return SquaredLength(a - b) < 1e-10f;
}

} // namespace

void EnemyMovementController::DeclareCalls(RemoteCalls<EnemyMovementController>& calls) {
    calls.Add<&EnemyMovementController::SetTarget>("SetTarget", From::Master);
    calls.Add<&EnemyMovementController::SendPositionOnRoad>("SendPositionOnRoad", From::Master);
    // The call goes by a name other than its method's. Anyone may send it, because the method
    // itself checks the sender.
    calls.Add<&EnemyMovementController::RpcSetRouteTarget>("SetRouteTarget", From::Anyone);
}

float EnemyMovementController::Speed() const {
    // SpeedMultiplier is the ramp between 0 and 1, and transitionMultiplier smooths a change of
    // speed type. LocalSpeedMultiplier is not in the stream, so clients may differ in it.
    return BaseSpeed(routeSpeedType) * SpeedMultiplier * transitionMultiplier * LocalSpeedMultiplier;
}

float EnemyMovementController::BaseSpeed(Halvesk::RouteSpeedType type) const {
    switch (type) {
    case RouteSpeedType::lowSpeed: return lowSpeed;
    case RouteSpeedType::highSpeed: return highSpeed;
    default: return normalSpeed;
    }
}

void EnemyMovementController::SetRouteSpeedType(Halvesk::RouteSpeedType type) {
    // A repeated type must not restart the timing of a transition that is still running.
    if (type == routeSpeedType) {
        return;
    }
    if (speedTransitionTime == 0) {
        transitionMultiplier = 1;
        speedTransitionTimeDivider = 0;
    } else {
        // The speed stays unbroken at the moment of change. Going from 2 to 4 gives a multiplier
        // of 0.5, so the enemy still moves at 2. With a transition time of 1 the divider is 1 /
        // 0.5 = 2, and closing the gap of 0.5 at half a unit a second takes that 1 second.
        transitionMultiplier *= BaseSpeed(routeSpeedType) / BaseSpeed(type);
        speedTransitionTimeDivider = speedTransitionTime / std::abs(1 - transitionMultiplier);
    }
    routeSpeedType = type;
}

void EnemyMovementController::SetCanMove(bool value) {
    // Stopping ends a running transition, so the enemy sets off again at the base speed of its
    // type.
    if (canMove && !value) {
        transitionMultiplier = 1;
    }
    canMove = value;
}

void EnemyMovementController::EnableMovement() {
    SetCanMove(true);
    CanRotate = true;
}

void EnemyMovementController::DisableMovement() {
    SetCanMove(false);
    CanRotate = false;
}

// Runs when the route is finished. Only the movement stops; CanRotate stays as it was.
void EnemyMovementController::GroundEnemy() {
    if (View()->IsActiveAndEnabled()) {
        SetCanMove(false);
    }
}

void EnemyMovementController::SlowDown(float time) {
    StartRamp(true, false, time);
}

void EnemyMovementController::SpeedUp(float time) {
    StartRamp(false, true, time);
}

void EnemyMovementController::SlowDownAndSpedUp(float time) {
    StartRamp(true, true, time);
}

// With both flags set the ramp down runs first, and the ramp up starts once it has reached 0. Each
// takes the given time for the full range, so a time of 2 means 2 seconds down and 2 up.
void EnemyMovementController::StartRamp(bool down, bool up, float time) {
    isSlowingDown = down;
    isSpeedingUp = up;
    speedMultiplierModyficationTime = time;
}

void EnemyMovementController::SetRoute(RoutePoint& routeStartPoint) {
    // If no route is found, no call goes out and the clients keep their targets.
    if (routeController->FindNewRoute(routeStartPoint)) {
        Call<&EnemyMovementController::RpcSetRouteTarget>(To::All);
    }
}

void EnemyMovementController::SetTargetOnNetwork(const Vector3& newTarget) {
    Call<&EnemyMovementController::SetTarget>(To::All, newTarget);
}

void EnemyMovementController::ReplanRoute() {
    // The current route point must exist, since it is dereferenced unchecked.
    SetRoute(*routeController->CurrentRoutePoint());
}

void EnemyMovementController::ReturnToRoute() {
    // A path that is still set is picked up again at its next point, without new planning.
    if (routeController->wasPathSet) {
        Call<&EnemyMovementController::RpcSetRouteTarget>(To::All);
    } else {
        ReplanRoute();
    }
}

void EnemyMovementController::Synchronize(Ref<NetworkPlayer> player) {
    // The call carries no route. A player whose route controller has no path yet only logs a
    // warning.
    Call<&EnemyMovementController::RpcSetRouteTarget>(player);
}

void EnemyMovementController::RpcSetRouteTarget(Sender sender) {
    if (OnJoinSynchronizerController::Instance()->IsSynchronizedBy(sender)) {
        SetRouteTarget();
    }
}

void EnemyMovementController::SetRouteTarget() {
    if (!routeController->wasPathSet) {
        Log::Warning("Path wasn't set yet ({})", Object().Path());
        return;
    }
    // The place at the point depends on positionOnRoad, so clients must share that value to head
    // for the same spot.
    routeTarget = routeController->NextRoutePoint()->GetActualRoutePosition(positionOnRoad);
    target = routeTarget;

    const Ref<RoutePoint> passed = routeController->CurrentRoutePoint();
    // The order to stay counts only at a point that also changes the speed.
    if (passed && passed->changeSpeed) {
        SetRouteSpeedType(passed->changeSpeedTo);
        if (passed->changeStateToStaying) {
            SetCanMove(false);
        }
    }
}

void EnemyMovementController::ResetElement() {
    // The type is set directly, because SetRouteSpeedType would start a transition from the last
    // life's speed.
    routeSpeedType = RouteSpeedType::normalSpeed;
    EnableMovement();
    IsSpecialMoveCondition = false;
    SpeedMultiplier = 1;
    transitionMultiplier = 1;
    isSlowingDown = false;
    isSpeedingUp = false;
}

void EnemyMovementController::Enabled() {
    WhileEnabled(routeController->OnRouteFinished, &EnemyMovementController::GroundEnemy);
    if (Network::IsMaster()) {
        // The master's draw is sent at once, and the stream carries it as well.
        positionOnRoad = Random.Value();
        Call<&EnemyMovementController::SendPositionOnRoad>(To::Others, positionOnRoad);
    }
}

void EnemyMovementController::Exchange(Stream& stream) {
    stream.Value(positionOnRoad);
    stream.Value(SpeedMultiplier);
    // The setter ends a running transition on the reader too; the one for the speed type below
    // starts it there, as transitionMultiplier itself is not sent.
    stream.Value(canMove, this, &EnemyMovementController::SetCanMove);
    stream.Value(CanRotate);
    stream.Value(IsSpecialMoveCondition);
    stream.Value(isSlowingDown);
    stream.Value(isSpeedingUp);
    stream.Value(routeSpeedType, this, &EnemyMovementController::SetRouteSpeedType);
}

void EnemyMovementController::Update() {
    if (!OnJoinSynchronizerController::Instance()->IsGameSynchronized()) {
        return;
    }
    // The special condition moves the enemy even when canMove is false. Turning has its own flag,
    // so an enemy that stands can still turn.
    if (canMove || IsSpecialMoveCondition) {
        UpdateSpeedMultiplier();
        Move();
    }
    if (CanRotate) {
        Rotate();
    }
    if (transitionMultiplier != 1) {
        transitionMultiplier = MoveTowards(transitionMultiplier, 1, Time::Delta() / speedTransitionTimeDivider);
    }
}

void EnemyMovementController::UpdateSpeedMultiplier() {
    // A reader of the stream learns that a ramp runs, but not how long it takes.
    const float rampTime = speedMultiplierModyficationTime > 0 ? speedMultiplierModyficationTime : speedTransitionTime;
    // A ramp of 2 seconds and a frame of 0.02 give a change of 0.01. With no ramp time at all the
    // multiplier jumps to its end in one frame.
    const float change = rampTime > 0 ? Time::Delta() / rampTime : 1;
    if (isSlowingDown) {
        SpeedMultiplier = std::max(SpeedMultiplier - change, 0.0f);
        isSlowingDown = SpeedMultiplier > 0;
    } else if (isSpeedingUp) {
        SpeedMultiplier = std::min(SpeedMultiplier + change, 1.0f);
        isSpeedingUp = SpeedMultiplier < 1;
    }
}

void EnemyMovementController::Move() {
    SceneObject& mover = Object();
    RouteController& route = *routeController;
    const MovementStep step{.target = target,
                            .distanceToMove = Speed() * Time::Delta(),
                            .maxDistance = Distance(mover.Position(), target),
                            .currentStartingRoutePoint = route.CurrentRoutePoint(),
                            .bezierRoutePartInfo = route.BezierRoutePartInfo(),
                            .spline = route.Spline(),
                            .currentDistanceOnSpline = route.CurrentDistanceOnSpline};
    mover.SetPosition(movementProcessor->CalculatePosition(mover, step));
    FollowRoute(step.maxDistance, step.distanceToMove);
    // FollowRoute may have set a new target by now, and the position is compared with that one.
    if (mover.Position() == target) {
        OnTargetReached();
    }
}

void EnemyMovementController::FollowRoute(float distance, float step) {
    const Ref<RoutePoint> next = routeController->NextRoutePoint();
    if (!next) {
        return;
    }
    // Route points can move, as on a boat.
    const Vector3 nextPosition = next->GetActualRoutePosition(positionOnRoad);
    // A zero routeTarget counts as not set yet. If the point has moved, the target is taken from
    // it again.
    if (routeTarget != Vector3{} && !IsSamePlace(routeTarget, nextPosition)) {
        SetRouteTarget();
    }
    // An enemy whose target lies elsewhere does not pass the point, however near it is. The
    // distance was measured before the move, so the step is added: with a trigger distance of 0
    // and a step of 0.1, a point 0.08 away is reached in this frame.
    const bool hasArrived = IsSamePlace(target, nextPosition) && distance <= next->triggerDistance + step;
    if (hasArrived && routeController->ChooseNextRoutePoint()) {
        SetRouteTarget();
    }
}

void EnemyMovementController::Rotate() {
    SceneObject& mover = Object();
    // Taken before the turn, so that OnRotated can compare the old direction with the new.
    const Vector3 lastForward = mover.Forward();
    const TurningStep step{.target = target,
                           .rotationSpeed = RotationSpeed() * Time::Delta(),
                           .spline = routeController->Spline(),
                           .currentDistanceOnSpline = routeController->CurrentDistanceOnSpline};
    mover.SetRotation(movementProcessor->CalculateRotation(mover, step));
    OnRotated(lastForward, mover.Forward());
}

} // namespace Halvesk
