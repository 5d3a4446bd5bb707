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

// The tournament's portal in a match.
/// A rising shimmer as it opens.
const AudioClipRef& PortalOpenSound();
/// A falling sigh as it closes.
const AudioClipRef& PortalCloseSound();
/// The hum that it keeps up while open; it loops.
const AudioClipRef& PortalIdleSound();
/// A bright chime when an arrow goes through it.
const AudioClipRef& PortalShotSound();

/// The main menu's present bursting open: a soft pop and a shower of chimes.
const AudioClipRef& PresentBurstSound();

} // namespace Halvesk
