#pragma once

#include "platform/audio/AudioClip.h"

/// The ballista's and the cannon's sounds.
namespace Halvesk::ArtillerySounds {

/// The great bow's string as it looses a bolt.
const AudioClips& BallistaTwangs();
/// The ratchet of the winch that draws the string back.
AudioClipRef BallistaWinch();
AudioClipRef CannonBoom();
/// A burning fuse, which loops.
AudioClipRef FuseFizz();

} // namespace Halvesk::ArtillerySounds
