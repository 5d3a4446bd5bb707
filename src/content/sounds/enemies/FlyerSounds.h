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

/// A dragon's: a flyer's deep and heavy, with its roars, the roar of its fire and the rush of its flight.
struct DragonVoice {
    FlyerVoice flyer;
    AudioClips roars;
    AudioClips breaths;
    AudioClipRef flight; ///< Loops while it flies.
};

/// The undead rattle and hiss where the living roar.
const DragonVoice& DragonVoiceOf(bool isUndead);
/// Thinner and higher: the bats.
const FlyerVoice& BatVoice();

} // namespace Halvesk
