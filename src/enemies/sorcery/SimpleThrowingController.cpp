/*
 * Moves a projectile by its own clock on each client, from SetThrowDirection until the detector's
 * event stops it. Because StopFlying turns the colliders off and only ResetElement turns them on
 * again, a reused projectile needs the reset before its next throw.
 */
#include "enemies/sorcery/SimpleThrowingController.h"

#include "enemies/barrels/BarrelExploders.h"
#include "enemies/sorcery/MasterClientTriggerDetector.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/system/Time.h"

namespace Halvesk {

void SimpleThrowingController::SetThrowDirection(const Vector3& direction) {
    throwDirection = direction;
    hasHit = false;
    age = 0;
    if (whoosh) {
        whoosh->StartFade();
    }
}

void SimpleThrowingController::ResetElement() {
    hasHit = false;
    throwDirection = {};
    age = 0;
    for (const Ref<Collider>& collider : colliders) {
        collider->SetEnabled(true);
    }
}

void SimpleThrowingController::Enabled() {
    WhileEnabled(triggerDetector->ValidTriggerEntered, &SimpleThrowingController::StopFlying);
}

void SimpleThrowingController::Update() {
    age += Time::Delta();
    // Age also runs on after a hit, so a projectile that has struck is removed here too if nothing
    // else did it.
    if (age > lifetime && Network::IsMaster()) {
        Network::Destroy(Object());
        return;
    }
    if (hasHit) {
        return;
    }
    const float length = Length(throwDirection);
    if (length > 0.00001f) {
        // Dividing by the length makes speed independent of the vector's size: a direction of
        // length 2 at 20 units a second moves 0.2 units in 0.01 s. A zero direction stays put.
        Object().Move(throwDirection * (throwSpeed * Time::Delta() / length));
    }
}

void SimpleThrowingController::StopFlying() {
    hasHit = true;
    for (const Ref<Collider>& collider : colliders) {
        collider->SetEnabled(false);
    }
}

} // namespace Halvesk
