/*
 * Holds the sounds that one source is playing, at most one main sound and any number of one-shots,
 * and moves their times on. `Play` and `PlayOneShot` both end in `Begin`, which adds an entry and
 * lists the source with `Audio`. `Advance` then ages the entries and drops those that have run
 * out.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

#include <algorithm>
#include <utility>

namespace Halvesk {

void AudioSource::Play(float fromSeconds) {
    // Only the main sound is replaced; one-shots play on. This happens even if there is nothing
    // new to play.
    std::erase_if(playing, [](const Playing& sound) { return !sound.isOneShot; });
    if (stream || clip) {
        Begin(stream ? nullptr : clip, std::max(fromSeconds, 0.0f), 1, false);
    }
}

void AudioSource::PlayOneShot(const AudioClipRef& shot, float volumeFactor) {
    if (shot) {
        Begin(shot, 0, volumeFactor, true);
    }
}

void AudioSource::Stop() {
    playing.clear();
    isPaused = false;
}

void AudioSource::Pause() {
    isPaused = !playing.empty();
}

float AudioSource::PlaybackTime() const {
    const auto main = std::ranges::find(playing, false, &Playing::isOneShot);
    return main != playing.end() ? main->time : 0;
}

void AudioSource::Enabled() {
    // Room for the first sound, so that playing it allocates nothing.
    playing.reserve(1);
    Audio::Prepare(clip);
    if (playWhenEnabled) {
        Play();
    }
}

void AudioSource::Begin(AudioClipRef sound, float time, float volumeFactor, bool isOneShot) {
    static std::uint64_t lastId = 0;
    // A component that is enabled ahead of this one in the same activation may already play it.
    if (!IsEnabled() || !Object().IsActive()) {
        return;
    }
    // A restarted clip gets a new id too, which tells the output that it has jumped.
    playing.push_back({++lastId, std::move(sound), time, volumeFactor, isOneShot});
    isPaused = false;
    if (!std::exchange(isListed, true)) {
        Audio::List(*this);
    }
}

void AudioSource::Advance(float seconds) {
    if (isPaused) {
        return;
    }
    for (Playing& sound : playing) {
        // The first call only marks the sound, so it is heard from its starting time: frames of
        // 0.02 s give 0, 0.02, 0.04. A negative pitch holds the time still.
        if (std::exchange(sound.hasBegun, true)) {
            sound.time += seconds * std::max(pitch, 0.0f);
        }
        if (sound.clip && loop && !sound.isOneShot) {
            // In a clip of 2 s, 2.5 becomes 0.5, so a looping sound does not reach the end that
            // would remove it.
            sound.time = std::fmod(sound.time, sound.clip->Length());
        }
    }
    // Written as "not less" so that the NaN which `fmod` gives for a clip of length 0 also ends
    // the sound.
    std::erase_if(playing,
                  [this](const Playing& sound) { return sound.clip ? !(sound.time < sound.clip->Length()) : !stream; });
}

} // namespace Halvesk
