#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class AudioSource;

/// The two sounds that all players hear at the same moment: the war horn, and the screams when the town is entered.
class SpecialSoundEffects : public NetworkedComponent {
public:
    // Set by the scene.
    Ref<AudioSource> audioSourceHorns;
    AudioClips horns;
    Ref<AudioSource> audioSourcePlayer;
    AudioClips orcEscape1;
    /// Seconds; each client keeps the interval by its own clock.
    float minIntervalBetweenBrekingInScreams = 20;

    void PlayHornSound();
    /// For the master.
    void PlayOrcEscaped();

    static void DeclareCalls(RemoteCalls<SpecialSoundEffects>& calls);

private:
    void Enabled() override;
    void Update() override { currentSound += Time::Delta(); }

    void RpcPlayHornSound();
    void RpcPlayOrcEscaped();

    /// Seconds since the last scream.
    float currentSound = 0;
};

} // namespace Halvesk
