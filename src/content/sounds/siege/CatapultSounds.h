#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

/// The arm's creak and the thump against its stop.
const AudioClips& CatapultShotSounds();
/// The ratchet that winds the arm back down.
const AudioClips& CatapultReloadSounds();
/// A rock tumbling through the air. Loops.
const AudioClipRef& CatapultRockWhoosh();
/// A rock crashing into the ground and what stands there.
const AudioClips& CatapultRockCrashes();

} // namespace Halvesk
