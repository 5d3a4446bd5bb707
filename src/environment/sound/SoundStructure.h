#pragma once

#include "foundation/layers/TagType.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Ref.h"

namespace Halvesk {

class AudioSource;

/// A set of clips for one kind of surface, and how to play them.
struct SoundStructure {
    TagType tagType = TagType::Untagged;
    AudioClips audioClips;
    float volume = 0.2f;
    float spatialBlend = 1;
    float minimumPitch = 1;
    float maxiumumPitch = 1.2f;

    /// Sets the source up with a random clip and pitch, without playing it.
    void GetRandomSound(Ref<AudioSource> audioSource) const;
    void PlaySound(Ref<AudioSource> audioSource) const;
};

} // namespace Halvesk
