#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/audio/AudioClip.h"
#include "platform/network/NetworkedComponent.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {

class AudioSource;
class CatapultRockRemover;
class CatapultRockSoundController;
class EnemyGetHitController;
class ParticleSystem;
class RigidBody;

/// A catapult's rock: kinematic in the catapult, then a body in flight on every client.
class CatapultRockController : public NetworkedComponent, public IResetable {
public:
    /// Where a rock that was thrown before this client came is put out of the way.
    static constexpr float OutOfSightHeight = 10000;

    // Set by the template.
    Ref<CatapultRockSoundController> catapultRockSoundController;
    Ref<CatapultRockRemover> catapultRockRemover;
    Ref<ParticleSystem> hitParticle;
    Ref<RigidBody> rockRigidbody;
    LayerMask layersToColide;

    bool HasBeenThrown() const { return hasBeenThrown; }
    /// True also starts the flying sound.
    void SetHasBeenThrown(bool thrown);
    bool HasHit() const { return hasHit; }

    /// Makes the body fly from where it is: its mass and drags as the template has them, gravity on.
    void Launch(const Vector3& velocity, const Vector3& angularVelocity);
    void HoldStill();
    /// Lifts it out of the play area, as a rock that this client never saw thrown.
    void PutOutOfSight();
    /// Thrown from a catapult here, or put out of sight: either way no longer where it was made.
    bool HasLeftHere() const { return isLaunched || isOutOfSight; }

    void ResetElement() override;
    void TriggerEntered(Collider& other) override;

private:
    void Awake() override;
    void Exchange(Stream& stream) override;

    void ReceiveHasBeenThrown(bool thrown);

    CollisionMode defaultDetectionMode = CollisionMode::Discrete;
    float defaultMass = 1;
    float defaultDrag = 0;
    float defaultAngularDrag = 0.05f;
    bool hasHit = false;
    bool hasBeenThrown = false;
    bool firstHasBeenThrownReceived = false;
    bool isOutOfSight = false;
    bool isLaunched = false;
};

class CatapultRockSoundController : public Component {
public:
    float flyingVolume = 0.1f;
    float hitVolume = 0.5f;
    Ref<AudioSource> audioSource;
    AudioClips hitAudioClips;
    AudioClipRef flyAudioClip;

    void PlayFlying();
    void PlayHit();
};

/// Fades a thrown rock's dust, shrinks the rock, and lets its owner hand it back to the pool.
class CatapultRockRemover : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<SceneObject> rockGameObject;
    /// The last one bursts on impact; the others trail.
    std::vector<Ref<ParticleSystem>> particleSystems;
    std::vector<float> emissionValues;
    float timeForStartFading = 6;
    float timeToDestroy = 4;
    /// Of the scale, a second.
    float shrinkStep = 0.1f;
    Vector3 defaultScale{1.6f};

    /// Starts the countdown to its removal.
    void StartRemoving();
    /// 1 for a flying rock, 0.5 for one that has struck.
    void SetEmission(float multiplier);
    float ShrinkValue() const { return shrinkValue; }

    void ResetElement() override;

private:
    void Awake() override;
    void Update() override;

    Routine Remove();
    void ScaleAll(const Vector3& scale);

    std::vector<float> defaultLifetimes;
    bool shouldShrinkDown = false;
    float shrinkValue = 0;
};

/// Deals a rock's hits, on its owner's client alone, each enemy at most once a throw.
class CatapultEnemyHitController : public NetworkedComponent, public IResetable {
public:
    float damage = 300;

    void TriggerEntered(Collider& other) override;
    void ResetElement() override { hitEnemiesAlready.clear(); }

private:
    std::vector<Ref<EnemyGetHitController>> hitEnemiesAlready;
};

} // namespace Halvesk
