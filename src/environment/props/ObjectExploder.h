#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/math/Random.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class AudioSource;
class ExplodeObject;

/// A prop that bursts into its pieces once, with a sound that stays behind for a while.
class ObjectExploder : public Component {
public:
    // Set by the scene.
    /// A child with an audio source.
    Ref<SceneObject> objectWithExplosionSound;
    Ref<ExplodeObject> explode;
    float timeToDestroyAudioObject = 5;

    bool WasExploded() const { return wasExploded; }
    virtual void Explode(const Vector3& additionalForceVector);

private:
    bool wasExploded = false;
};

/// Breaks its object's mesh into flying pieces each time it is enabled.
class ExplosionForcer : public Component {
private:
    void Enabled() override;
};

/// A prop without pieces of its own, whose mesh breaks apart where it bursts.
class MeshBreakingExploder : public ObjectExploder {
public:
    // Set by the scene: on the prop, disabled until it bursts.
    Ref<ExplosionForcer> explosionForcer;

    void Explode(const Vector3& additionalForceVector) override;
};

/// Sets its prop off when a flying arrow goes into it, pushed along the arrow's flight if it inherits its force.
class OnArrowHitExploder : public Component {
public:
    Vector3 additionalforceVector{};
    bool inheritForceFromArrow = false;
    float forceFromArrowInheritanceMultiplier = 1;
    Ref<ObjectExploder> exploder;

private:
    void TriggerEntered(Collider& other) override;
};

/// Sets its prop off at a knock harder than its threshold, pushed the way the knock came if it inherits its force.
class OnCollisionExploder : public Component {
public:
    Vector3 additionalforceVector{};
    bool inheritForceCollision = false;
    float forceFromCollisionInheritanceMultiplier = 1;
    Ref<ObjectExploder> exploder;
    /// Newton-seconds; a knock of exactly this much does not do it.
    float collisionForceRequiredToExplosion = 0;
    Ref<AudioSource> explosionSoundSource;
    std::vector<AudioClipRef> explosionSounds;

private:
    /// Its own, so that which clip a prop plays leaves the game's draws alone.
    RandomSource random{23};

    void Awake() override;
    void CollisionEntered(const Collision& collision) override;
};

} // namespace Halvesk
