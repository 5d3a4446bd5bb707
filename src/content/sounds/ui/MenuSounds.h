#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

/// A soft tick.
const AudioClipRef& ButtonOverSound();
/// A knock on wood.
const AudioClipRef& ButtonPressSound();
/// A creaking bow and two sharp notes: somebody is aiming at the player.
const AudioClips& ArcherAlertSounds();
/// "A-ha!"
const AudioClips& HeraldGreetings();
const AudioClips& HeraldGrumbles();

} // namespace Halvesk
