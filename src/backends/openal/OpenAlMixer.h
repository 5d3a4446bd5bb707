#pragma once

#include "platform/audio/AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <array>
#include <future>
#include <unordered_map>

namespace Halvesk {

/// Mixes the frame's sounds on one device, for headphones. The game has applied the distances; this adds directions.
class OpenAlMixer final : public AudioOutput {
public:
    /// Takes over the device. `rendering` is when clips are made: on other threads, or when they are first needed.
    OpenAlMixer(ALCdevice* device, std::vector<ALCint> attributes, std::launch rendering);
    OpenAlMixer(const OpenAlMixer&) = delete;
    OpenAlMixer& operator=(const OpenAlMixer&) = delete;
    ~OpenAlMixer() override;

    bool IsWorking() const { return context != nullptr; }

    void Prepare(const AudioClipRef& clip) override { BufferEntry(clip); }
    void Play(std::span<const AudibleSound> sounds, float seconds) override;

private:
    struct Buffer {
        AudioClipRef clip;
        std::future<void> rendered;
        ALuint name = 0;
    };
    struct Channel {
        ALuint source = 0;
        /// Of its sound; 0 while it is free.
        std::uint64_t id = 0;
        bool hasStarted = false;
        /// Seconds for which its clip has not been ready.
        float waited = 0;
        /// For a stream: pieces that take turns in the source's queue.
        std::array<ALuint, 8> pieces{};
        std::size_t nextPiece = 0;
    };

    Buffer& BufferEntry(const AudioClipRef& clip);
    /// 0 while the clip is being made.
    ALuint BufferOf(const AudioClipRef& clip);
    Channel& ChannelFor(const AudibleSound& sound);
    void StartClip(Channel& channel, const AudibleSound& sound, float seconds);
    static void FeedStream(Channel& channel, AudioStream& stream);

    ALCdevice* device;
    ALCcontext* context = nullptr;
    std::launch rendering;
    std::array<Channel, MostSounds> channels;
    std::unordered_map<const AudioClip*, Buffer> buffers;
};

} // namespace Halvesk
