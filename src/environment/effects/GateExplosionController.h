#pragma once

#include "environment/effects/IGateExplosionController.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class AudioSource;

/// Sets the town ablaze: one explosion, then a fire that burns until the scene ends.
class GateExplosionController : public Component, public IGateExplosionController {
public:
    // Set by the scene.
    Ref<SceneObject> particleObject;
    Ref<SceneObject> particleObjectMobile;
    Ref<AudioSource> ExplosionAudioSource;
    Ref<AudioSource> FireAudioSource;

    Ref<SceneObject> ParticleObject() const;
    /// Does nothing on a tier that has no effect.
    void DestroyCity() override;

private:
    void Update() override;

    bool isCityDestroyedSoundsPlaying = false;
    /// Set as soon as the explosion has begun.
    bool hasExplosionSoundFinnished = false;
};

} // namespace Halvesk
