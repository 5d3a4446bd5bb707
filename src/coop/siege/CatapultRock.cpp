/*
 * Carries a catapult's rock from the bucket to its removal. The rock is held kinematic until
 * Launch gives it back its physics, and TriggerEntered then plays its first impact. StartRemoving
 * begins a routine that waits, lets Update shrink the rock and has the owner destroy it, while a
 * separate trigger handler deals the damage. The thrown flag travels over the network, so a client
 * that joins late can hide a rock whose throw it missed.
 */
#include "coop/siege/CatapultRock.h"

#include "archery/hits/EnemyGetHitController.h"
#include "environment/sound/GenericPlaySoundController.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/ParticleSystem.h"

namespace Halvesk {

void CatapultRockController::Awake() {
    defaultDetectionMode = rockRigidbody->collisionMode;
    defaultMass = rockRigidbody->mass;
    defaultDrag = rockRigidbody->drag;
    defaultAngularDrag = rockRigidbody->angularDrag;
}

void CatapultRockController::Exchange(Stream& stream) {
    stream.Value(hasBeenThrown, this, &CatapultRockController::ReceiveHasBeenThrown);
}

void CatapultRockController::SetHasBeenThrown(bool thrown) {
    hasBeenThrown = thrown;
    if (thrown) {
        catapultRockSoundController->PlayFlying();
    }
}

void CatapultRockController::ReceiveHasBeenThrown(bool thrown) {
    // A rock already in flight when this client came would otherwise hang where it was created, in the catapult. So
    // would one that was thrown while this client was coming: its state came, still unthrown, but not the shot. A
    // rock that a catapult holds here is thrown by the catapult's own shot, which may come a moment after its owner's
    // word.
    const bool isFirst = !std::exchange(firstHasBeenThrownReceived, true);
    // A rock already launched here is spared by HasLeftHere, or the owner's word would lift it out
    // of its flight. One that still has a parent, and has had an earlier value, only takes the
    // flag below.
    if (thrown && !HasLeftHere() && (isFirst || !Object().Parent())) {
        PutOutOfSight();
        return;
    }
    if (thrown != hasBeenThrown) {
        SetHasBeenThrown(thrown);
    }
}

void CatapultRockController::PutOutOfSight() {
    // A second call must do nothing, or the rock would climb another 10000 units.
    if (std::exchange(isOutOfSight, true)) {
        return;
    }
    Object().SetPosition(Object().Position() + Axis::Up * OutOfSightHeight);
    rockRigidbody->SetKinematic(true);
    // Set directly, because SetHasBeenThrown would also play the flying sound for a throw nobody
    // here saw.
    hasBeenThrown = true;
}

void CatapultRockController::HoldStill() {
    rockRigidbody->SetKinematic(true);
    rockRigidbody->velocity = rockRigidbody->angularVelocity = Vector3{};
}

void CatapultRockController::Launch(const Vector3& velocity, const Vector3& angularVelocity) {
    rockRigidbody->mass = defaultMass;
    rockRigidbody->drag = defaultDrag;
    rockRigidbody->angularDrag = defaultAngularDrag;
    rockRigidbody->useGravity = true;
    rockRigidbody->collisionMode = defaultDetectionMode;
    rockRigidbody->SetKinematic(false);
    rockRigidbody->velocity = velocity;
    rockRigidbody->angularVelocity = angularVelocity;
    isLaunched = true;
}

void CatapultRockController::TriggerEntered(Collider& other) {
    // Once hasHit is set, later contacts are ignored until ResetElement, so a rock that bounces
    // plays its impact once.
    if (hasHit || !hasBeenThrown || !layersToColide.Contains(other.Object().Layer())) {
        return;
    }
    hasHit = true;
    catapultRockSoundController->PlayHit();
    catapultRockRemover->SetEmission(0.5f);
    hitParticle->Play();
}

void CatapultRockController::ResetElement() {
    hasHit = hasBeenThrown = firstHasBeenThrownReceived = isOutOfSight = isLaunched = false;
    rockRigidbody->velocity = rockRigidbody->angularVelocity = Vector3{};
}

void CatapultRockSoundController::PlayFlying() {
    audioSource->PlayOneShot(flyAudioClip, flyingVolume);
}

void CatapultRockSoundController::PlayHit() {
    if (!hitAudioClips.empty()) {
        audioSource->PlayOneShot(GenericPlaySoundController::GetRandomClip(hitAudioClips), hitVolume);
    }
}

void CatapultRockRemover::Awake() {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        defaultLifetimes.push_back(system->lifetime.max);
    }
}

void CatapultRockRemover::StartRemoving() {
    SetEmission(1);
    StartRoutine(Remove());
}

// The last particle system takes its value as a burst count and ignores the multiplier; the others
// take theirs as a rate. Three systems with values 20, 10 and 50 at 0.5 get rates 10 and 5 and a
// burst of 50. The halved lifetime comes from the stored default, so repeated calls don't shorten
// it further.
void CatapultRockRemover::SetEmission(float multiplier) {
    const std::size_t count = std::min(particleSystems.size(), emissionValues.size());
    for (std::size_t i = 0; i < count; ++i) {
        ParticleSystem& system = *particleSystems[i];
        if (i + 1 == particleSystems.size()) {
            system.burst = static_cast<int>(emissionValues[i]);
            system.lifetime = defaultLifetimes[i] * 0.5f;
        } else {
            system.rate = emissionValues[i] * multiplier;
        }
    }
}

// With the defaults the rock keeps its size for 6 seconds, then shrinks by 0.1 a second for 4, so
// it goes at about 60% of its scale: 1.6 down to 0.96.
Routine CatapultRockRemover::Remove() {
    co_await Seconds(timeForStartFading);
    shouldShrinkDown = true;
    // Update puts itself to rest while there is nothing to shrink, so it has to be woken here.
    Resume(Phase::Update);
    co_await Seconds(timeToDestroy);
    if (IsMine()) {
        Network::Destroy(Object());
    }
}

void CatapultRockRemover::Update() {
    if (!shouldShrinkDown) {
        RestFrom(Phase::Update);
        return;
    }
    ScaleAll(defaultScale * (1 - std::clamp(shrinkValue, 0.0f, 1.0f)));
    shrinkValue += shrinkStep * Time::Delta();
}

void CatapultRockRemover::ScaleAll(const Vector3& scale) {
    rockGameObject->SetLocalScale(scale);
    for (const Ref<ParticleSystem>& system : particleSystems) {
        system->Object().SetLocalScale(scale);
    }
}

void CatapultRockRemover::ResetElement() {
    shrinkValue = 0;
    shouldShrinkDown = false;
    ScaleAll(defaultScale);
}

void CatapultEnemyHitController::TriggerEntered(Collider& other) {
    // Looking in the parents lets several colliders of one enemy lead to the same component, which
    // the list then recognises.
    const Ref<EnemyGetHitController> enemy = other.Object().GetInParents<EnemyGetHitController>();
    if (!enemy || !IsMine() || std::ranges::find(hitEnemiesAlready, enemy) != hitEnemiesAlready.end()) {
        return;
    }
    hitEnemiesAlready.push_back(enemy);
    SimpleHitInfo hit;
    hit.Damage = damage;
    hit.KillType = KillType::CatapultRock;
    hit.Hitter = Owner();
    hit.AbilityType = AbilityType::None;
    enemy->GetHit(hit);
}

} // namespace Halvesk
