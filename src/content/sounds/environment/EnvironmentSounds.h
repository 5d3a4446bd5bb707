#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

namespace EnvironmentSounds {

const AudioClips& WarHorns();
/// Townsfolk in terror, some way off.
const AudioClips& Screams();
const AudioClips& Thunders();
const AudioClipRef& GateBlast();
/// An enemy forcing its way through the gate: a ram on oak and iron.
const AudioClipRef& GateBlow();
const AudioClipRef& FallingTimber();
const AudioClipRef& AlarmBell();

// These loop.
const AudioClipRef& Blaze();
const AudioClipRef& Rain();
const AudioClipRef& Waterfall();
/// A water wheel's churning and the creak of its axle, four times a turn; it loops.
const AudioClipRef& WaterMill();
/// A crate's boards cracking apart and clattering down, in a few takes.
const AudioClips& CrateBreaks();
/// A keg's staves knocking on what it lands on, hollow, in a few takes.
const AudioClips& KegKnocks();
/// A lantern's glass breaking and tinkling down.
const AudioClipRef& LanternGlassBreaks();
/// A knock on a lantern's iron; it is played at different pitches.
const AudioClipRef& LanternClank();
/// A foot going into shallow water: a slosh and its drips.
const AudioClipRef& Wade();
/// A breeze with birds in it.
const AudioClipRef& FairDay();

} // namespace EnvironmentSounds

} // namespace Halvesk
