/*
 * Turns a mill wheel, sizes its spray and plays the splashes of its paddles. Collisions change the
 * wheel's speed and its update draws that back to the steady one. A routine samples the speed to
 * size the particles, while each paddle goes only by its position relative to the wheel.
 */
#include "environment/water/WaterMillParticlePlayer.h"
#include "environment/water/WaterWheelParticlesController.h"
#include "environment/water/WheelController.h"
#include "platform/physics/Collision.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/scene/Routine.h"
#include "platform/system/Time.h"

#include <algorithm>
#include <cmath>

namespace Halvesk {

void WheelController::Update() {
    rotationSpeedDifference = rotationSpeed - steadyStateRotationSpeed;
    // Only the excess shrinks: a speed of 60 over a steady 10 becomes 10 + 50 * 0.99 = 59.5.
    rotationSpeed = steadyStateRotationSpeed + rotationSpeedDifference * attenuationConstant;
    Object().SetLocalRotation(Object().LocalRotation() * AngleAxis(-rotationSpeed * Time::Delta(), Axis::Forward));
}

void WheelController::CollisionEntered(const Collision& collision) {
    const float gain = hasReversedRotation ? -rotationGainCoefficient : rotationGainCoefficient;
    const bool isAboveAxle = collision.FirstPoint().point.y > Object().Position().y + yOffset;
    // Hits add up, and they can turn the wheel backward: with the default gain, one below the axle
    // takes it from 10 to -40.
    rotationSpeed += isAboveAxle ? gain : -gain;
}

void WaterWheelParticlesController::Start() {
    StartRoutine(FollowTheWheel());
}

Routine WaterWheelParticlesController::FollowTheWheel() {
    while (true) {
        rotationSpeed = wheelController ? wheelController->rotationSpeed : 0;
        // Speed counts up to 100 degrees a second, and the random part comes after the clamp, so
        // the share can pass 1. At 50 forward with 0.1 drawn, the size is 0.6 * 0.75 = 0.45;
        // backward it is 0.15.
        const float share =
            std::clamp(std::abs(rotationSpeed) / 100, 0.0f, 1.0f) + random.Range(0.0f, RandomSizeAddition);
        newSize = share * (rotationSpeed > 0 ? ForwardSizeFactor : BackwardSizeFactor);
        for (const Ref<ParticleSystem>& spray : particleSystems) {
            if (spray) {
                spray->size = newSize;
            }
        }
        if (foamParticle) {
            foamParticle->size = newSize * FoamFactor;
        }
        co_await Seconds(RecomputationSeconds);
    }
}

void WaterMillParticlePlayer::Awake() {
    if (particleSystem) {
        particleSystem->Play();
    }
}

bool WaterMillParticlePlayer::IsInSprayZone() const {
    const Ref<SceneObject> wheel = Object().Parent();
    if (!wheel) {
        return false;
    }
    const Vector3 paddle = Object().Position();
    const Vector3 axle = wheel->Position();
    // With the default offsets and an axle at height 5, the zone lies between 3.5 and 4.8, on the
    // side of smaller world x.
    return paddle.y < axle.y + centerOffset && paddle.y > axle.y - waterHeight && paddle.x < axle.x;
}

void WaterMillParticlePlayer::Update() {
    const bool isInZone = IsInSprayZone();
    if (isInZone && !hasPlayed && particleSystem) {
        particleSystem->Play();
    }
    // Following the zone each frame lets the spray play on entry only, and readies it again once
    // the paddle has left.
    hasPlayed = isInZone;
}

} // namespace Halvesk
