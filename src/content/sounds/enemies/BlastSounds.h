#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

/// The sorcerer's spell, from the swell in his hand to its burst.
struct SorceryVoice {
    AudioClipRef cast;
    AudioClipRef release;
    /// The rush of the ball through the air, which loops.
    AudioClipRef flight;
    AudioClipRef burst;
};
const SorceryVoice& SorcerySounds();

/// A powder barrel's burning fuse, which loops, and its blast.
struct PowderVoice {
    AudioClipRef fuse;
    AudioClipRef blast;
};
const PowderVoice& PowderSounds();

} // namespace Halvesk
