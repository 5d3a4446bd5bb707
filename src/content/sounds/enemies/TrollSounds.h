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

} // namespace Halvesk
