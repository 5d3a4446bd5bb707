#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioStream.h"
#include "platform/math/Vector.h"

#include <cstdint>
#include <span>

namespace Halvesk {

/// One sound that is to be heard now.
struct AudibleSound {
    /// Stays the same for as long as the sound plays on without a jump.
    std::uint64_t id = 0;
    /// One of these two is set.
    AudioClipRef clip;
    AudioStream* stream = nullptr;
    /// Seconds into the clip.
    float time = 0;
    /// With distance and all volumes applied.
    float gain = 1;
    float pitch = 1;
    bool loops = false;
    /// Where it comes from, in the listener's space; zero for a sound that is everywhere.
    Vector3 direction{};
};

/// Turns sounds into something to hear. It keeps no time for the game, which runs the same without one.
class AudioOutput {
public:
    /// `Play` is never given more sounds than this.
    static constexpr std::size_t MostSounds = 48;

    virtual ~AudioOutput() = default;

    /// A hint that the clip may be played soon.
    virtual void Prepare(const AudioClipRef& clip) = 0;
    /// Called once a frame with everything that sounds during the next `seconds`; whatever is missing has ended.
    virtual void Play(std::span<const AudibleSound> sounds, float seconds) = 0;
};

/// Where a microphone's samples come from.
class AudioInput {
public:
    virtual ~AudioInput() = default;

    virtual bool IsConnected() const = 0;
    /// Appends the one-channel samples at `AudioSampleRate` that arrived in the last `seconds`. The first call opens
    /// the device.
    virtual void Capture(float seconds, std::vector<float>& samples) = 0;
    /// Lets go of the device until the next `Capture`.
    virtual void Close() = 0;
};

} // namespace Halvesk
