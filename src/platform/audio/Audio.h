#pragma once

#include "platform/audio/AudioOutput.h"

namespace Halvesk {

class AudioSource;

/// Keeps the time of every playing source, and tells the output how each sounds from where the listener is.
class Audio {
public:
    /// None for silence. The output must last until it is replaced.
    static void SetOutput(AudioOutput* output);
    /// The frame's step, in real seconds.
    static void Advance(float seconds);

private:
    friend class AudioSource;

    static void Prepare(const AudioClipRef& clip);
    static void List(AudioSource& source);
    static void Collect(const AudioSource& source);
};

} // namespace Halvesk
