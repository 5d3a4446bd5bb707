#pragma once

#include "platform/audio/AudioClip.h"

namespace Halvesk {

/// A landing boat under way, on fire, going out and breaking up.
struct BoatVoice {
    /// Water along the hull and the creak of timber, which loops.
    AudioClipRef sailing;
    /// Fire roaring in the rigging, which loops.
    AudioClipRef burning;
    /// The hiss of the fire as the hull goes under.
    AudioClipRef extinguishing;
    /// Timber cracking and splitting as the boat is lost.
    AudioClipRef destroy;
};
const BoatVoice& BoatSounds();

} // namespace Halvesk
