#pragma once

#include "environment/sound/SoundStructure.h"
#include "foundation/pools/IResetable.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class ArrowFlyController;
class AudioSource;
class CollisionEvents;

/// An arrow's sound as it leaves the bow, and as it strikes, chosen by the tag of what it strikes.
class ArrowAudioController : public Component, public IResetable {
public:
    // Set by the template.
    Ref<CollisionEvents> arrowCollisionEvents;
    Ref<ArrowFlyController> arrowFlyController;
    Ref<AudioSource> audioSource;
    Ref<AudioSource> shootAudioSource;
    std::vector<SoundStructure> arrowHitSounds;
    SoundStructure arrowShotSound;

    void PlayArrowShot();
    /// Silent once the arrow has been in water.
    void PlaySoundByTag(std::string_view tag, bool shouldNotPlayMoreSounds);
    void ResetElement() override { hasHitWater = false; }

private:
    void Enabled() override;

    void PlayImpactOn(const Collider& other);

    bool hasAlreadyPlayed = false;
    bool hasHitWater = false;
};

/// The whistle of an arrow in flight.
class WooshSoundController : public Component {
public:
    // Set by the template.
    Ref<AudioSource> wooshSource;
    Ref<CollisionEvents> collisionEvents;
    Ref<ArrowFlyController> arrowFlyController;

    void PlayWooshSound();
    void StopWooshSound();

private:
    void Awake() override;
};

} // namespace Halvesk
