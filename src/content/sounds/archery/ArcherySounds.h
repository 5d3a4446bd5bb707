#pragma once

#include "platform/audio/AudioClip.h"

/// The bow in the hand, the arrow in the air, and what it strikes.
namespace Halvesk::ArcherySounds {

const AudioClipRef& Nock();
const AudioClipRef& QuickCreak();
const AudioClipRef& SlowCreak();
const AudioClipRef& Twang();

const AudioClips& Swishes();
/// Loops.
const AudioClipRef& Whistle();

const AudioClips& WoodHits();
const AudioClips& StoneHits();
const AudioClips& EarthHits();
const AudioClips& StrawHits();
const AudioClips& FleshHits();
const AudioClips& BoneHits();
const AudioClips& MetalHits();
const AudioClips& WaterHits();

const AudioClips& Ignitions();
/// Loops.
const AudioClips& Flames();
const AudioClips& Hisses();

} // namespace Halvesk::ArcherySounds
