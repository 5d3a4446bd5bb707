#pragma once

#include "platform/audio/AudioSource.h"

namespace Halvesk {

/// A source with the clips that it draws from.
struct AudioItem {
    Ref<AudioSource> audioSource;
    AudioClips audioClips;

    /// Without clips, these two log an error.
    void PlaySound() const;
    void PlayOneShotSound() const;
    void StopSound() const { audioSource->Stop(); }

private:
    bool CheckClips() const;
};

/// A pooled object that plays its sound when it is taken, and goes back when that is over.
class AudioItemPoolElement : public Component {
public:
    AudioItem audioItem;

private:
    void Enabled() override { audioItem.PlaySound(); }
    void Update() override;
};

} // namespace Halvesk
