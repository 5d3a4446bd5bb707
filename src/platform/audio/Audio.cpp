/*
 * Mixes the playing sources into a short list of sounds for the output. Once a frame
 * `Audio::Advance` moves each listed source on, drops those with nothing left to play, collects
 * what can be heard, and passes on the loudest after turning them down together if needed. The
 * output, the list of sources and the list of sounds are shared by all calls, and a separate
 * thread can make samples ahead of time.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/system/Prefetch.h"

#include <algorithm>
#include <thread>

namespace Halvesk {
namespace {

/// Fainter sounds are left out.
constexpr float FaintestGain = 0.0005f;
/// A sound fades out over this last share of its range.
constexpr float FadingShare = 0.25f;
/// What all sounds together may amount to, as the root of the sum of their squared gains.
constexpr float HighestTotalGain = 0.8f;

AudioOutput* audioOutput = nullptr;
std::vector<Ref<AudioSource>> playingSources;
std::vector<AudibleSound> audibleSounds;
std::jthread aheadRenderer;

// Falls off as the inverse of the distance, times the fade at the end of the range. From 1 to 20,
// the gain at 10 is 0.1; at 17.5 the fade is half done and leaves 0.5 / 17.5, about 0.029. Within
// the least distance no division takes place, so a distance of 0 is fine.
float GainAtDistance(const AudioSource& source, float distance) {
    const float fade = InverseLerp(source.maxDistance, source.maxDistance * (1 - FadingShare), distance);
    return distance <= source.minDistance ? 1 : fade * source.minDistance / distance;
}

float VolumeOf(const AudioSource& source) {
    const float listener = source.ignoreListenerVolume ? 1 : AudioListener::volume;
    const float group = source.mixerGroup ? source.mixerGroup->Gain() : 1;
    // Only the source's own volume is clamped; the listener, the group and the master scale it as
    // they are.
    return source.mute ? 0 : Clamp01(source.volume) * listener * group * AudioMixer::Master().Gain();
}

/// Turns a crowded moment down as a whole, which is less harsh than letting it clip.
void LeaveHeadroom(std::span<AudibleSound> sounds) {
    float power = 0;
    for (const AudibleSound& sound : sounds) {
        power += sound.gain * sound.gain;
    }
    // Two sounds of gain 0.8 have a root of about 1.13, so both are scaled by 0.71 to about 0.57.
    // Quieter totals get a factor of 1, and the lower bound on the divisor covers silence and an
    // empty list.
    const float factor = HighestTotalGain / std::max(std::sqrt(power), HighestTotalGain);
    for (AudibleSound& sound : sounds) {
        sound.gain *= factor;
    }
}

} // namespace

void Audio::SetOutput(AudioOutput* output) {
    // Assigning an empty thread asks the old one to stop and waits for it, which can take as long
    // as the clip that it is making.
    aheadRenderer = {};
    audioOutput = output;
}

void Audio::RenderAhead(AudioClips clips) {
    if (!audioOutput) {
        return;
    }
    // The new thread starts before the assignment stops and joins the old one, so both may run for
    // a moment. `AudioClip::Samples` still makes each clip once. The captured list keeps the clips
    // alive meanwhile.
    aheadRenderer = std::jthread([clips = std::move(clips)](const std::stop_token& stop) {
        for (const AudioClipRef& clip : clips) {
            if (!stop.stop_requested()) {
                clip->Samples();
            }
        }
    });
}

void Audio::Advance(float seconds) {
    // A crowd's sources are more than the cache keeps between frames: each is asked for two steps before its list of
    // sounds, a few sources ahead.
    constexpr std::size_t Ahead = 4;
    const auto sourceAt = [](std::size_t at) {
        // Null past the end as well as for an empty reference, so looking ahead needs no other
        // check.
        return at < playingSources.size() ? playingSources[at].Get() : nullptr;
    };
    std::size_t kept = 0;
    for (std::size_t i = 0; i < playingSources.size(); ++i) {
        if (const AudioSource* later = sourceAt(i + 2 * Ahead)) {
            later->PrefetchPlayback();
        }
        if (const AudioSource* next = sourceAt(i + Ahead)) {
            Prefetch(next->playing.data());
        }
        if (AudioSource* source = playingSources[i]) {
            source->Advance(seconds);
            source->isListed = !source->playing.empty();
            if (source->isListed) {
                // Closes the gaps in place and in order. `kept` never passes `i`, so no source is
                // overwritten before its turn.
                playingSources[kept++] = playingSources[i];
            }
        }
    }
    playingSources.resize(kept);
    // Comes after the sources have moved on, so sounds run their course and end even without an
    // output.
    if (!audioOutput) {
        return;
    }

    for (const Ref<AudioSource>& source : playingSources) {
        // A paused source stays listed but adds no sound.
        if (!source->isPaused) {
            Collect(*source);
        }
    }
    const std::size_t count = std::min(audibleSounds.size(), AudioOutput::MostSounds);
    // Brings the loudest to the front without sorting them. If all fit, the middle iterator is the
    // end and nothing needs to move.
    std::ranges::nth_element(audibleSounds, audibleSounds.begin() + static_cast<std::ptrdiff_t>(count), std::greater(),
                             &AudibleSound::gain);
    const std::span loudest = std::span(audibleSounds).first(count);
    // Done after the choice, so that sounds left out don't turn down the ones that play.
    LeaveHeadroom(loudest);
    audioOutput->Play(loudest, seconds);
    // `loudest` is a view into this list, so clearing has to wait until the output has been
    // called.
    audibleSounds.clear();
}

void Audio::Prepare(const AudioClipRef& clip) {
    if (audioOutput && clip) {
        audioOutput->Prepare(clip);
    }
}

void Audio::List(AudioSource& source) {
    // Does not look for duplicates: a source listed twice would advance twice in a frame.
    playingSources.emplace_back(source);
}

void Audio::Collect(const AudioSource& source) {
    const float blend = Clamp01(source.spatialBlend);
    float placedGain = 0;
    Vector3 direction{};
    // Without a listener the placed gain stays 0: a fully spatial source falls silent, and one
    // with a blend of 0.5 keeps half its volume.
    if (const Ref<AudioListener> listener = AudioListener::Current(); listener && blend > 0) {
        const SceneObject& ears = listener->Object();
        const Vector3 offset = ears.InverseTransformDirection(source.Object().Position() - ears.Position());
        placedGain = GainAtDistance(source, Length(offset));
        // A partly spatial sound is drawn towards straight ahead, in the listener's own axes.
        direction = Lerp(Axis::Forward, Normalized(offset), blend);
    }
    const float gain = VolumeOf(source) * Lerp(1.0f, placedGain, blend);

    for (const AudioSource::Playing& sound : source.playing) {
        // A sound without a clip plays the source's stream.
        AudioStream* stream = sound.clip ? nullptr : source.stream.get();
        if (gain * sound.volumeFactor >= FaintestGain) {
            audibleSounds.push_back({sound.id, sound.clip, stream, sound.time, gain * sound.volumeFactor, source.pitch,
                                     source.loop && !sound.isOneShot, direction});
        } else if (stream) {
            // A stream too faint to be passed on is cleared instead.
            stream->Clear();
        }
    }
}

} // namespace Halvesk
