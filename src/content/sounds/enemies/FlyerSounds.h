#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

/// What a flyer's wings and throat make: the beat of a downstroke, its screeches, and the thud of its fall.
struct FlyerVoice {
    AudioClips wingBeats;
    AudioClipRef screech; ///< As it comes on.
    AudioClips shouts;
    AudioClips hits;
    AudioClips deaths;
    AudioClipRef crash;
};

const FlyerVoice& WyvernVoice();
/// Thinner and higher: the bats.
const FlyerVoice& BatVoice();

} // namespace Halvesk
