#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

namespace DeathMatchSounds {

/// A bright bell for a rival brought down; the controller raises its pitch with every kill in a row.
AudioClipRef KillChime();
/// A dull thud and a falling note, for the one who was shot.
AudioClipRef BeingKilled();
/// The countdown to the start: a tick for each second, a higher one for the last, and a rush of air as the
/// players are sent to their platforms.
AudioClipRef CountdownTick();
AudioClipRef CountdownLast();
AudioClipRef Teleport();

} // namespace DeathMatchSounds

} // namespace Halvesk
