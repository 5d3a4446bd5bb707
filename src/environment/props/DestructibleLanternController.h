#pragma once

#include "platform/math/Random.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class AudioSource;
class Light;

/// A hanging lantern that a creature's body knocks: the first knock breaks its glass and puts it out, and every
/// knock rings its metal.
class DestructibleLanternController : public Component {
public:
    static constexpr float MinMetalPitch = 0.8f;
    static constexpr float MaxMetalPitch = 1.4f;

    // Set by the scene.
    Ref<Light> lightToBreak;
    Ref<AudioSource> brokenGlassSound;
    Ref<AudioSource> metalHitSound;

    bool broken = false;

private:
    /// Its own, so that the lantern's pitches leave the game's draws alone.
    RandomSource random{29};

    void CollisionEntered(const Collision& collision) override;
};

} // namespace Halvesk
