#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

#include <array>

namespace Halvesk {

class AudioSource;
class Fire;
class ParticleSystem;

/// Sets an arrow alight when it strikes a fireplace.
class ArrowFire : public Component {
public:
    // Set by the template.
    Ref<Fire> fire;
    AudioClips fireArrow;
    AudioClips burnArrow;
    AudioClips extinctionArrow;
    /// One for single sounds, one for the burning loop.
    std::array<Ref<AudioSource>, 2> fireSounds;

    bool isFired = false;

    void StartFire();
    void StopFire();

private:
    void CollisionEntered(const Collision& collision) override;
};

/// The flame that an arrow takes from a cauldron.
class FireArrowReal : public Component {
public:
    Ref<ParticleSystem> fire;

    void SetOnFire();
};

/// A trigger that sets passing arrows alight.
class FireCauldronForArrow : public Component {
    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
