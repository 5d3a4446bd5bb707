#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

/// A blow, a groan, and two slowing heartbeats.
AudioClipRef PlayerDeathSound();

} // namespace Halvesk
