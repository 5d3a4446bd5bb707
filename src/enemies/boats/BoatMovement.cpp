/*
 * Sails a boat along one leg at a time: the share `t` of the curve is pushed on until the point
 * there lies far enough from the boat, and the hull then turns towards the way it really moved.
 * CalculatePosition notes the place before the move in `lastPosition` and returns the new one
 * without moving anything; CalculateRotation compares the two, so the caller has to move the boat
 * between the calls. `t` and `currentRoutePoint` are what Synchronize sends to a joiner and
 * ReceiveSynchronization puts in place there.
 */
#include "enemies/boats/BoatMovement.h"

#include "enemies/curves/Bezier.h"
#include "enemies/curves/BezierRoutePartInfo.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/match/OnJoinSynchronizerController.h"

#include <algorithm>
#include <cmath>

namespace Halvesk {
namespace {

/// The route point with that number, or none for -1 and for a number that names
/// no point.
Ref<RoutePoint> PointNumbered(int index) {
    return RoutePoint::IsValidIndex(index) ? RoutePoint::AllRoutePoints()[index] : nullptr;
}

// The synchronizer, where there is one, decides alone; the sender's own master flag counts only
// without it.
bool IsFromMaster(const Sender& sender) {
    const Ref<OnJoinSynchronizerController> synchronizer = OnJoinSynchronizerController::Instance();
    return synchronizer ? synchronizer->IsSynchronizedBy(sender) : sender.isMaster;
}

/// The turn from `from` towards `to` by that share, which a large frame may
/// take past the whole.
Quaternion TurnTowards(const Quaternion& from, const Quaternion& to, float share) {
    return Slerp(from, to, std::clamp(share, 0.0f, 1.0f));
}

} // namespace

void CurveSailing::Enabled() {
    if (const Ref<OnJoinSynchronizerController> synchronizer = OnJoinSynchronizerController::Instance()) {
        synchronizer->AddObjectToSynchronize(this);
    }
}

void CurveSailing::Disabled() {
    if (const Ref<OnJoinSynchronizerController> synchronizer = OnJoinSynchronizerController::Instance()) {
        synchronizer->RemoveObjectToSynchronize(this);
    }
}

int CurveSailing::CurrentRoutePointIndex() const {
    return currentRoutePoint ? currentRoutePoint->Index() : -1;
}

// Both values are checked before either is stored, so a refused message leaves the old pair
// together. A NaN must not get in: comparisons with it are false, and the loops below end on
// comparisons.
void CurveSailing::ReceiveSynchronization(const Sender& sender, float newT, int currentRoutePointIndex) {
    if (!IsFromMaster(sender) || !std::isfinite(newT) ||
        (currentRoutePointIndex != -1 && !PointNumbered(currentRoutePointIndex))) {
        return;
    }
    t = newT;
    currentRoutePoint = PointNumbered(currentRoutePointIndex);
}

void BoatMovement::DeclareCalls(RemoteCalls<BoatMovement>& calls) {
    // Open to every sender because ReceiveSynchronization puts each one to IsFromMaster before it
    // takes anything.
    calls.Add<&BoatMovement::RPCBoatMovementSynchronize>("RPCBoatMovementSynchronize", From::Anyone);
}

Vector3 BoatMovement::CalculatePosition(SceneObject& mover, const MovementStep& step) {
    const RoutePoint* start = step.currentStartingRoutePoint;
    // Leaving this early touches neither `t` nor `lastPosition`, so CalculateRotation goes on
    // turning the hull along the last real move.
    if (!start || step.distanceToMove <= minDistanceToTravel || start->allNextRoutePoints.empty()) {
        return mover.Position();
    }
    if (!currentRoutePoint) {
        // A joiner told of no leg keeps the share of the curve it was given.
        currentRoutePoint = const_cast<RoutePoint*>(start);
    } else if (currentRoutePoint.Get() != start) {
        // A new leg begins at its very start; whatever the last one overshot is dropped here,
        // unlike in BezierMovementProcessor.
        currentRoutePoint = const_cast<RoutePoint*>(start);
        t = 0;
    }
    lastPosition = mover.Position();

    const Vector3 from = start->Object().Position();
    // With the start doubling as control point the path is a straight line, but an uneven one: `t`
    // = 0.5 lies only a quarter of the way along. The loop below evens this out, because it
    // measures real distance rather than `t`.
    const Vector3 control = start->ControlPointForBezierCurve ? start->ControlPointForBezierCurve->Position() : from;
    const float length = start->BezierCurve && start->BezierCurve->BezierCurveLength > 0
                             ? start->BezierCurve->BezierCurveLength
                             : Distance(from, step.target);
    // Dividing by the squared length makes a step much finer than the move on a long leg: 0.1 over
    // a length of 20 gives 0.00025, where an even share would be 0.005, so the loop takes about
    // twenty steps. The floor prevents a division by zero when start and target coincide.
    const float stepOfT = step.distanceToMove / std::max(length * length, 1e-6f);
    // The share advances at least once a call. Reaching 1 also ends the loop, since the curve goes
    // no further and the distance might never be met.
    do {
        t += stepOfT;
        nextPosition = Bezier::CalculateQuadraticBezierCurvePoint(from, step.target, control, t);
    } while (Distance(mover.Position(), nextPosition) < step.distanceToMove && t < 1);
    return nextPosition;
}

Quaternion BoatMovement::CalculateRotation(SceneObject& mover, const TurningStep& step) {
    const Vector3 moved = mover.Position() - lastPosition;
    const Vector3 flat{moved.x, 0, moved.z};
    // A move this small, or a purely vertical one, gives no heading and could not be normalized.
    if (SquaredLength(flat) < 1e-12f) {
        return mover.Rotation();
    }
    // Upright: the hull turns about the vertical only, whatever the curve does.
    const Quaternion target = LookRotation(Normalized(flat), Axis::Up);
    return TurnTowards(mover.Rotation(), target, step.rotationSpeed);
}

void BoatMovement::Synchronize(Ref<NetworkPlayer> player) {
    Call<&BoatMovement::RPCBoatMovementSynchronize>(player, t, CurrentRoutePointIndex());
}

void BoatMovement::RPCBoatMovementSynchronize(Sender sender, float newT, int currentRoutePointIndex) {
    ReceiveSynchronization(sender, newT, currentRoutePointIndex);
}

void BezierMovementProcessor::DeclareCalls(RemoteCalls<BezierMovementProcessor>& calls) {
    calls.Add<&BezierMovementProcessor::RPCSynchronizeMovement>("RPCSynchronizeMovement", From::Anyone);
}

Vector3 BezierMovementProcessor::CalculatePosition(SceneObject& mover, const MovementStep& step) {
    const RoutePoint* start = step.currentStartingRoutePoint;
    if (!start || start->allNextRoutePoints.empty()) {
        return mover.Position();
    }
    if (!currentRoutePoint) {
        currentRoutePoint = const_cast<RoutePoint*>(start);
    } else if (currentRoutePoint.Get() != start) {
        // For example, a `t` of 1.25 starts the new leg at 0.25, while 0.8 or exactly 1 starts it
        // at 0.
        currentRoutePoint = const_cast<RoutePoint*>(start);
        // Only what overshot the end of the last leg carries over into this one.
        t = t > 1 ? std::fmod(t, 1.0f) : 0;
    }
    lastPosition = Object().Position();

    const Bezier* curve =
        step.bezierRoutePartInfo && step.bezierRoutePartInfo->curve ? step.bezierRoutePartInfo->curve.Get() : nullptr;
    if (!curve) {
        return mover.Position();
    }
    // The length is 0 until the curve has started; the floor keeps the division finite.
    const float length = std::max(curve->BezierCurveLength, 1e-3f);
    const float stepOfT = step.distanceToMove / (length * length);
    while (true) {
        t += stepOfT;
        // When the step is zero or too small to change `t` in float arithmetic, further turns
        // would give the same point for ever, so the loop ends here.
        if (t == lastT) {
            break;
        }
        lastT = t;
        nextPosition = curve->CalculateQuadraticBezierCurvePoint(t);
        if (Distance(mover.Position(), nextPosition) >= step.distanceToMove || t >= 1) {
            break;
        }
    }
    return nextPosition;
}

Quaternion BezierMovementProcessor::CalculateRotation(SceneObject& mover, const TurningStep& step) {
    const Vector3 moved = mover.Position() - lastPosition;
    // Without a part along the ground there is no heading to look along with the vertical as the
    // up axis. Otherwise the height stays in, which is what pitches the hull.
    if (moved.x == 0 && moved.z == 0) {
        return Object().Rotation();
    }
    const Quaternion target = LookRotation(Normalized(moved), Axis::Up);
    return TurnTowards(mover.Rotation(), target, step.rotationSpeed);
}

void BezierMovementProcessor::Synchronize(Ref<NetworkPlayer> player) {
    Call<&BezierMovementProcessor::RPCSynchronizeMovement>(player, t, CurrentRoutePointIndex());
}

void BezierMovementProcessor::RPCSynchronizeMovement(Sender sender, float newT, int currentRoutePointIndex) {
    ReceiveSynchronization(sender, newT, currentRoutePointIndex);
}

} // namespace Halvesk
