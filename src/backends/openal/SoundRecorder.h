#pragma once

#include "platform/audio/AudioOutput.h"

#include <map>
#include <memory>

namespace Halvesk {

/// Takes the sound card's place for as long as it lasts, and keeps what the player would have heard in the frames
/// that were run. It needs no device, and the same frames give the same samples.
class SoundRecorder final : private AudioOutput {
public:
    static constexpr int Channels = 2;

    /// Throws if the library cannot mix into memory.
    SoundRecorder();
    ~SoundRecorder() override;

    /// Left and right in turn.
    std::span<const std::int16_t> Samples() const { return samples; }
    /// The highest gain at which each clip was heard, by its name.
    const std::map<std::string, float>& Gains() const { return gains; }

private:
    struct Loopback;

    void Prepare(const AudioClipRef& /*clip*/) override {}
    void Play(std::span<const AudibleSound> sounds, float seconds) override;

    std::unique_ptr<Loopback> loopback;
    std::vector<std::int16_t> samples;
    std::map<std::string, float> gains;
    double recordedSeconds = 0;
};

} // namespace Halvesk
