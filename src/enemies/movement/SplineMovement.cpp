/*
 * Moves and turns an object along a spline in one of two ways. The simple processor reads both
 * place and heading off the curve at the distance travelled. The follower turns towards a point
 * ahead, walks along its own forward axis and then moves that point on, so CalculateRotation aims
 * at what CalculatePosition last stored.
 */
#include "enemies/movement/SplineMovement.h"

#include "enemies/curves/Spline.h"
#include "foundation/match/OnJoinSynchronizerController.h"

#include <utility>

namespace Halvesk {

Quaternion SplineSimpleMovementProcessor::CalculateRotation(SceneObject& mover, const TurningStep& step) {
    return step.spline ? LookRotation(Flat(step.spline->GetForwardAtDistance(step.currentDistanceOnSpline)))
                       : mover.Rotation();
}

Vector3 SplineSimpleMovementProcessor::CalculatePosition(SceneObject& mover, const MovementStep& step) {
    if (!step.spline) {
        return mover.Position();
    }
    // This is a reference to the caller's distance, so the sum carries over to the next frame.
    step.currentDistanceOnSpline += step.distanceToMove;
    return step.spline->GetPointAtDistance(step.currentDistanceOnSpline);
}

void SplineFollowerMovementProcessor::DeclareCalls(RemoteCalls<SplineFollowerMovementProcessor>& calls) {
    calls.Add<&SplineFollowerMovementProcessor::RPCSynchronize>("RPCSynchronize", From::Anyone);
}

Quaternion SplineFollowerMovementProcessor::CalculateRotation(SceneObject& mover, const TurningStep& step) {
    const float angle = SignedAngle(mover.Forward(), followedPointPosition - mover.Position(), mover.Up());
    const float change = rotationAcceleration * Time::Delta();
    // The turn is limited by the angle still missing, so the mover does not swing past the point:
    // with a speed of 0.5, a change of 0.02 and an angle of 0.3, it turns by 0.3. A turn the other
    // way is first braked by `change` each frame, not reversed at once.
    currentRotationSpeed = angle > 0 ? Clamp(currentRotationSpeed + change, -step.rotationSpeed, angle)
                                     : Clamp(currentRotationSpeed - change, angle, step.rotationSpeed);
    return LookRotation(AngleAxis(currentRotationSpeed, mover.Up()) * mover.Forward(), mover.Up());
}

Vector3 SplineFollowerMovementProcessor::CalculatePosition(SceneObject& mover, const MovementStep& step) {
    if (!step.spline) {
        return mover.Position();
    }

    Vector3 position;
    if (std::exchange(alreadyStarted, true)) {
        position = mover.Position() + mover.Forward() * step.distanceToMove;
        position.y = followedPointPosition.y;
        // Restores the lead, measured against the point's old place, so this must come before the
        // point moves. With a lead of 15 and a gap of 14.6 left after the step, the point advances
        // by 0.4.
        step.currentDistanceOnSpline += distanceToFollowedPoint - Distance(position, followedPointPosition);
    } else {
        position = step.spline->GetPointAtDistance(0);
        mover.SetRotation(LookRotation(Flat(step.spline->GetForwardAtDistance(0))));
        step.currentDistanceOnSpline = distanceToFollowedPoint;
    }
    followedPointPosition = step.spline->GetPointAtDistance(step.currentDistanceOnSpline);
    return position;
}

void SplineFollowerMovementProcessor::Synchronize(Ref<NetworkPlayer> player) {
    Call<&SplineFollowerMovementProcessor::RPCSynchronize>(player, followedPointPosition, currentRotationSpeed);
}

void SplineFollowerMovementProcessor::Enabled() {
    OnJoinSynchronizerController::Instance()->AddObjectToSynchronize(this);
}

void SplineFollowerMovementProcessor::Disabled() {
    if (const auto synchronizer = OnJoinSynchronizerController::Instance()) {
        synchronizer->RemoveObjectToSynchronize(this);
    }
}

void SplineFollowerMovementProcessor::RPCSynchronize(Sender sender, Vector3 followedPoint, float rotationSpeed) {
    if (OnJoinSynchronizerController::Instance()->IsSynchronizedBy(sender)) {
        followedPointPosition = followedPoint;
        currentRotationSpeed = rotationSpeed;
        // Without this, the next CalculatePosition would put the mover back at the start of the
        // spline.
        alreadyStarted = true;
    }
}

} // namespace Halvesk
