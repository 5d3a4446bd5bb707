/*
 * Drives a horse's animator from the movement of the carriage it pulls. The walk's pace is set
 * once from the carriage's normal speed, while each rotation event of the movement eases a signed
 * turning value that is kept between calls and written to the animator. Walking is the one value
 * exchanged over the network; the turning value is worked out locally from the events. The hoof
 * handlers are independent of this and pair a sound with a particle effect for each foot.
 */
#include "coop/escort/carriage/HorseAnimatorController.h"

#include "coop/escort/carriage/CarriageSoundController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "platform/animation/Animator.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void HorseAnimatorController::Enabled() {
    WhileEnabled(carriageMovementController->OnRotated,
                 &HorseAnimatorController::AdjustAnimatorToCurrentRotationChange);
}

void HorseAnimatorController::Initialize() {
    SetWalkSpeedMultiplier(carriageMovementController->normalSpeed / movementSpeedToAnimationSpeedFactor);
}

bool HorseAnimatorController::IsWalking() const {
    return animator && animator->GetBool(isWalking);
}

void HorseAnimatorController::SetIsWalking(bool value) {
    if (animator) {
        animator->SetBool(isWalking, value);
    }
}

void HorseAnimatorController::SetWalkSpeedMultiplier(float value) {
    if (animator) {
        animator->SetFloat(walkSpeedMultiplier, value);
    }
}

void HorseAnimatorController::AdjustAnimatorToCurrentRotationChange(Vector3 lastForward, Vector3 newForward) {
    const float deltaTime = Time::Delta();
    const float angle = SignedAngle(lastForward, newForward, Axis::Up);
    // With a rotation speed of 45 and a frame of 0.02, the largest turn is 45 * 0.02 * 2 = 1.8, so
    // an angle of 0.9 gives a target of 0.5.
    const float largestTurn = carriageMovementController->RotationSpeed() * deltaTime * maxAngleMultiplier;
    float target = 0;
    if (angle >= 0) {
        target = largestTurn != 0 ? Clamp01(angle / largestTurn) : 0;
    } else {
        // Mirrors the positive case: for an angle of -0.45 and a largest turn of 1.8 the share is
        // 0.75 and the target -0.25.
        const float share = largestTurn != 0 ? Clamp01((angle + largestTurn) / largestTurn) : 0;
        target = -(1 - share);
    }
    const float difference = target - animatorRotationSpeed;
    // The step grows with the square of the gap, so the value moves quickly when far off and
    // settles gently. A gap of 0.5 in a frame of 0.02 closes by 0.5 * 0.02 = 0.01. The clamp keeps
    // a long frame from overshooting the target.
    animatorRotationSpeed += difference * Clamp01(deltaTime * std::abs(difference) * animatorRotationChangeSpeed);
    if (animator) {
        animator->SetFloat(rotationSpeedAnimatorHash, animatorRotationSpeed);
    }
}

void HorseAnimatorController::Exchange(Stream& stream) {
    stream.Value(IsWalking(), this, &HorseAnimatorController::SetIsWalking);
}

void OnHorseAnimationEventHandler::LeftFrontHoofStep() {
    carriageSoundController->PlayLeftFrontHoofSound();
    leftFrontHoofParticle->Play();
}

void OnHorseAnimationEventHandler::RightFrontHoofStep() {
    carriageSoundController->PlayRightFrontHoofSound();
    rightFrontHoofParticle->Play();
}

void OnHorseAnimationEventHandler::LeftBackHoofStep() {
    carriageSoundController->PlayLeftBackHoofSound();
    leftBackHoofParticle->Play();
}

void OnHorseAnimationEventHandler::RightBackHoofStep() {
    carriageSoundController->PlayRightBackHoofSound();
    rightBackHoofParticle->Play();
}

} // namespace Halvesk
