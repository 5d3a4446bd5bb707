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
    /// Makes the samples of these clips on another thread, so that none is late when it is first played. It replaces
    /// an earlier request, and does nothing without an output.
    static void RenderAhead(AudioClips clips);

private:
    friend class AudioSource;

    static void Prepare(const AudioClipRef& clip);
    static void List(AudioSource& source);
    static void Collect(const AudioSource& source);
};

} // namespace Halvesk
