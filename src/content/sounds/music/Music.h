#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

/// All of it loops, and all of it is in D minor, so that one piece can follow another.
namespace Music {

/// A quiet air for lute and flute.
const AudioClipRef& Menu();
/// A march for drums, low strings and horns.
const AudioClipRef& Match();
/// A lament with a tolling bell.
const AudioClipRef& GameOver();

} // namespace Music

} // namespace Halvesk
