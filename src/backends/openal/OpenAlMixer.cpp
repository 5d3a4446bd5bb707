/*
 * Plays the frame's list of sounds through a fixed set of OpenAL sources, one channel to a sound,
 * matched by id from frame to frame. Play first frees the channels whose sounds have left the
 * list, then sets gain, pitch and place for the rest, and feeds a stream or starts a clip. Clips
 * are made through std::async and uploaded to OpenAL by the first Play that finds them done, so a
 * channel may wait some frames for its clip. A channel's id, hasStarted and waited carry this
 * state between calls.
 */
#include "backends/openal/OpenAlMixer.h"

#include <AL/alext.h>
#include <algorithm>

namespace Halvesk {
namespace {

/// A clip that is ready within this many seconds still plays from its start, a little late.
constexpr float LongestWait = 0.15f;
/// The model of the head makes a sound beside an ear much louder than one ahead. This share is taken back.
constexpr float SideDamping = 0.4f;
// A fiftieth of a second, so three pieces hold 60 ms and a full queue of eight 160 ms.
constexpr std::size_t PieceSamples = AudioSampleRate / 50;
/// A stream starts once it has this many pieces in hand, which rides out uneven arrival.
constexpr int PiecesInHand = 3;

ALint SourceValue(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

// OpenAL gives a direction to mono buffers alone. The samples are copied, so the caller may drop
// its array at once.
void Fill(ALuint buffer, std::span<const std::int16_t> samples, int channels) {
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), AudioSampleRate);
}

} // namespace

OpenAlMixer::OpenAlMixer(ALCdevice* device, std::vector<ALCint> attributes, std::launch rendering)
    : device(device), rendering(rendering) {
    // Attributes come in pairs up to a closing 0, which is added here; a caller must not end its
    // own list with one.
    attributes.insert(attributes.end(), {ALC_HRTF_SOFT, ALC_TRUE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!context) {
        return;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    for (Channel& channel : channels) {
        alGenSources(1, &channel.source);
        alGenBuffers(static_cast<ALsizei>(channel.pieces.size()), channel.pieces.data());
        // Music goes straight to the ears; sounds of one channel ignore this.
        alSourcei(channel.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
}

// Sources go before buffers, because OpenAL refuses to delete a buffer that a source still holds.
// Likewise the context must go before its device. A clip that was never uploaded has the name 0,
// which OpenAL ignores.
OpenAlMixer::~OpenAlMixer() {
    if (context) {
        for (Channel& channel : channels) {
            alDeleteSources(1, &channel.source);
            alDeleteBuffers(static_cast<ALsizei>(channel.pieces.size()), channel.pieces.data());
        }
        for (auto& [clip, buffer] : buffers) {
            alDeleteBuffers(1, &buffer.name);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) {
        alcCloseDevice(device);
    }
}

void OpenAlMixer::Play(std::span<const AudibleSound> sounds, float seconds) {
    alcSuspendContext(context);
    for (Channel& channel : channels) {
        // Freeing comes first, so that a new sound can take a channel given up in the same frame.
        // Rewinding puts the source back to AL_INITIAL, where its buffer may be changed and where
        // FeedStream expects a new stream to begin.
        if (channel.id != 0 && std::ranges::find(sounds, channel.id, &AudibleSound::id) == sounds.end()) {
            alSourceRewind(channel.source);
            alSourcei(channel.source, AL_BUFFER, 0);
            channel.id = 0;
        }
    }
    for (const AudibleSound& sound : sounds) {
        Channel& channel = ChannelFor(sound);
        // A sound straight to one side (x = 1 or -1) keeps 0.6 of its gain, one straight ahead
        // keeps all.
        alSourcef(channel.source, AL_GAIN, sound.gain * (1 - SideDamping * std::abs(sound.direction.x)));
        alSourcef(channel.source, AL_PITCH, sound.pitch);
        // A looping source does not report its queued buffers as processed, so a stream must not
        // loop or its pieces would never come back.
        alSourcei(channel.source, AL_LOOPING, sound.loops && sound.clip ? AL_TRUE : AL_FALSE);
        // The library's Z points backwards.
        alSource3f(channel.source, AL_POSITION, sound.direction.x, sound.direction.y, -sound.direction.z);
        if (sound.stream) {
            FeedStream(channel, *sound.stream);
        } else if (!channel.hasStarted) {
            StartClip(channel, sound, seconds);
        }
    }
    alcProcessContext(context);
}

OpenAlMixer::Buffer& OpenAlMixer::BufferEntry(const AudioClipRef& clip) {
    Buffer& buffer = buffers[clip.get()];
    if (!buffer.clip) {
        buffer.clip = clip;
        buffer.rendered = std::async(rendering, [clip] { clip->Samples(); });
    }
    return buffer;
}

ALuint OpenAlMixer::BufferOf(const AudioClipRef& clip) {
    Buffer& buffer = BufferEntry(clip);
    // A deferred task reports `deferred` rather than `timeout`, so get() makes the clip here and
    // now. get() also uses up the future; the name set below keeps later calls away from it.
    if (buffer.name == 0 && buffer.rendered.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
        buffer.rendered.get();
        alGenBuffers(1, &buffer.name);
        Fill(buffer.name, clip->Samples(), clip->Channels());
    }
    return buffer.name;
}

OpenAlMixer::Channel& OpenAlMixer::ChannelFor(const AudibleSound& sound) {
    if (const auto known = std::ranges::find(channels, sound.id, &Channel::id); known != channels.end()) {
        return *known;
    }
    // Relies on a free channel being left: ids must not be 0, and the list may hold no more sounds
    // than there are channels.
    Channel& channel = *std::ranges::find(channels, 0u, &Channel::id);
    channel.id = sound.id;
    channel.hasStarted = false;
    channel.waited = 0;
    return channel;
}

void OpenAlMixer::StartClip(Channel& channel, const AudibleSound& sound, float seconds) {
    const ALuint buffer = BufferOf(sound.clip);
    if (buffer == 0) {
        channel.waited += seconds;
        return;
    }
    // With pitch 1, a sound at 0.1 s that waited 0.1 s starts from 0; one at 0.2 s that waited 0.2
    // s is past the limit and joins at 0.2. Pitch turns seconds waited into seconds of the clip.
    const float forgiven = channel.waited < LongestWait ? channel.waited * sound.pitch : 0;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(channel.source, AL_SEC_OFFSET, std::max(sound.time - forgiven, 0.0f));
    alSourcePlay(channel.source);
    channel.hasStarted = true;
}

void OpenAlMixer::FeedStream(Channel& channel, AudioStream& stream) {
    if (SourceValue(channel.source, AL_SOURCE_STATE) == AL_STOPPED) {
        // It has run dry, and starts over with an empty queue.
        alSourceRewind(channel.source);
        alSourcei(channel.source, AL_BUFFER, 0);
    }
    for (ALint played = SourceValue(channel.source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(channel.source, 1, &piece);
    }

    ALint queued = SourceValue(channel.source, AL_BUFFERS_QUEUED);
    // Takes whole pieces; a shorter rest stays in the stream for a later frame.
    for (; queued < std::ssize(channel.pieces) && stream.Available() >= PieceSamples; ++queued) {
        std::array<float, PieceSamples> samples{};
        std::array<std::int16_t, PieceSamples> converted{};
        stream.Read(samples);
        std::ranges::transform(samples, converted.begin(), ToSixteenBits);
        // Pieces leave the queue in the order they joined it, so with fewer than eight queued the
        // next in turn is free to refill.
        const ALuint piece = channel.pieces[channel.nextPiece++ % channel.pieces.size()];
        Fill(piece, converted, 1);
        alSourceQueueBuffers(channel.source, 1, &piece);
    }
    if (queued >= PiecesInHand && SourceValue(channel.source, AL_SOURCE_STATE) == AL_INITIAL) {
        alSourcePlay(channel.source);
    }
}

} // namespace Halvesk
