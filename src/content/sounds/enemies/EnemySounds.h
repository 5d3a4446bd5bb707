#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

/// Everything that one people of enemies utters.
struct EnemyVoice {
    AudioClips hits;
    AudioClips deaths;
    AudioClips grunts;
    AudioClips footsteps;
    AudioClipRef roar;
    /// Loops.
    AudioClipRef breathing;
    /// The gear that shakes on a moving body. Loops.
    AudioClipRef rattle;
};

const EnemyVoice& OrcVoice();
const EnemyVoice& SkeletonVoice();

/// Frost creeping over a body.
const AudioClips& FreezingSounds();
const AudioClips& IceShatterSounds();

/// Loops.
const AudioClipRef& AxeWhooshSound();
const AudioClipRef& AxeInFleshSound();
const AudioClipRef& AxeInWoodSound();
const AudioClipRef& AxeOnStoneSound();

} // namespace Halvesk
