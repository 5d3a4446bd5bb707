#pragma once

#include "platform/audio/AudioClip.h"

/// Fire roars and crackles, ice rings like glass, the dark drones and whispers.
namespace Halvesk::SpellSounds {

const AudioClipRef& Claws();
const AudioClipRef& Volley();
const AudioClipRef& Blast();
const AudioClipRef& Meteors();

const AudioClipRef& Frost();
const AudioClipRef& IceBurst();
const AudioClipRef& IceDome();
const AudioClipRef& Revival();
const AudioClipRef& Blizzard();

const AudioClipRef& Whispers();
const AudioClipRef& Seeking();
const AudioClipRef& Vortex();
const AudioClipRef& Grasp();
const AudioClipRef& DarkBlast();

} // namespace Halvesk::SpellSounds
