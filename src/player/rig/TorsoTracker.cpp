/*
 * Each Update places the torso under the head, takes its angles from the head, shifts the yaw
 * towards the hands and then writes the result. The order matters: the hand direction is measured
 * from the new position, and the final write replaces the trial turn made with LookAt. Two weights
 * that rise and fall over time smooth the change.
 */
#include "player/rig/TorsoTracker.h"

#include "foundation/game/GameInfo.h"

namespace Halvesk {

void TorsoTracker::InitializeWithoutPlayer() {
    // Maps 0 to 90 degrees linearly onto 1 to 0, so 45 gives 0.5. TurnTowardsHands uses it as the
    // dot product to exceed.
    maxTurnAngleRatio = (90 - maxTurnAngle) / 90;
    SetEnabled(false);
}

bool TorsoTracker::IsHeadPitchedTooMuch() const {
    // The forward vector's y is the sine of the pitch, so 0.89 is about 63 degrees up or down.
    return std::abs(head->Forward().y) > maxHeadPitch;
}

float TorsoTracker::RemapHeadPitchAngle() const {
    // With the defaults, a head pitch of 0 gives 0, 30 gives 7.5 and 90 gives 15. The cosine
    // repeats, so 330 and -30 both give -7.5 and need no wrapping.
    return pitchAdjust + deltaPitch * std::cos(Radians(head->LocalEulerAngles().x - pitchPole));
}

void TorsoTracker::Update() {
    if (head) {
        HangBelowHead();
        FollowHead();
        TurnTowardsHands();
        Object().SetLocalEulerAngles(torsoPitch);
    }
}

void TorsoTracker::HangBelowHead() {
    const Vector3 horizontalNeckOffset = Flat(head->Up()) * -neckOffset;
    Object().SetPosition(head->Position() + horizontalNeckOffset + Object().Up() * HipsOffset);
}

void TorsoTracker::FollowHead() {
    const bool isSteep = IsHeadPitchedTooMuch();
    // Yaw is unreliable when the head points almost straight up or down, so the last pitch and yaw
    // stay in use.
    if (!isSteep) {
        torsoPitch.x = RemapHeadPitchAngle();
        torsoPitch.y = head->LocalEulerAngles().y;
        cachedYRotation = Object().LocalEulerAngles().y;
    }
    torsoPitch.z = 0;
    Damp(headDirectionDampingValue, isSteep);
}

void TorsoTracker::TurnTowardsHands() {
    const Vector3 midpoint = Lerp(rightHand->Position(), leftHand->Position(), 0.5f);
    const Vector3 directionToHands = midpoint - Object().Position();
    const float dotProduct = Dot(head->Forward(), Normalized(directionToHands));
    const bool areHeldOut = SquaredLength(directionToHands) > minDistanceToTurn * minDistanceToTurn;
    Damp(handsDirectiondampingValue, dotProduct > maxTurnAngleRatio && areHeldOut);

    if (dotProduct > 0 && !IsHeadPitchedTooMuch()) {
        Object().LookAt(midpoint);
        cachedYRotation = Object().LocalEulerAngles().y;
    }
    const float weight = (handsDirectiondampingValue + headDirectionDampingValue) / 2;
    // With one weight at 1 and the other at 0 this goes halfway: a yaw of 0 and a cached yaw of 40
    // give 20.
    torsoPitch.y += DeltaAngle(torsoPitch.y, cachedYRotation) * weight;
}

void TorsoTracker::Damp(float& weight, bool isRising) const {
    // At a speed of 1.7, going from 0 to 1 takes about 0.6 s.
    weight = MoveTowards(weight, isRising ? 1 : 0, Time::Delta() * dampingSpeed);
}

void TorsoEnabler::EnableTorsoOnSuitableGameVersion() {
    if (!GameInfo::isTorsoCoopBuild) {
        Object().SetActive(false);
    }
}

} // namespace Halvesk
