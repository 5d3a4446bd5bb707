#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/rendering/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace Halvesk {

class AudioSource;
class ExplodeObject;
class MeshRenderer;

/// Turns a thrown axe that the ice shield has caught into ice, and bursts it.
class AxeFreeze : public Component {
public:
    static constexpr float iceBreakVolume = 0.15f;
    static constexpr float minPitch = 1;
    static constexpr float maxPitch = 1.1f;

    // Set by the template.
    Ref<MeshRenderer> axeRenderer;
    SharedMaterial freezeMaterial;
    float timeToRemoveParticles = 10;
    Ref<ExplodeObject> explodeObject;
    Template explosionParticle;
    AudioClips iceBreakSounds;
    Ref<AudioSource> audioSource;

    void Freeze();

private:
    int indexOfIceBreakSound = -1;
};

} // namespace Halvesk
