#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

/// What a troll utters and strikes, and the boulder that the giant throws.
struct TrollVoice {
    AudioClipRef roar;
    AudioClips deaths;
    AudioClips blows;
    AudioClips footsteps;
    AudioClipRef fall;
    AudioClipRef pickUp;
    AudioClipRef rockFlight;
    AudioClipRef rockCrash;
};

const TrollVoice& OgreVoice();

/// A wolf's yelps and howls as it dies, and the drum of its paws.
struct WolfVoice {
    AudioClips deaths;
    AudioClips footsteps;
    /// Loops while it runs.
    AudioClipRef panting;
};

const WolfVoice& BeastVoice();

} // namespace Halvesk
