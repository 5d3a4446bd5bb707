#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioStream.h"
#include "platform/scene/Component.h"
#include "platform/system/Prefetch.h"

namespace Halvesk {

/// Plays clips at its object's place, in real time, whatever the time scale. It is playing from `Play` until its clip
/// has run out at its pitch, whether or not anybody can hear it. Disabling or deactivating it stops it.
///
/// Clips are all equally loud, so `volume` is the mix: about 0.15 for steps and ambience, 0.4 for hits and voices,
/// 0.8 for explosions. Give what must carry across a map a larger `minDistance`, not a larger volume.
class AudioSource final : public Component {
public:
    explicit AudioSource(AudioClipRef clip = {}, float volume = 1) : clip(std::move(clip)), volume(volume) {}

    /// What the next `Play` plays.
    AudioClipRef clip;
    /// In 0..1.
    float volume;
    /// 1 comes from the object's place; 0 is heard everywhere alike.
    float spatialBlend = 1;
    /// Full volume within `minDistance`, half at twice that, and so on; it has faded out at `maxDistance`.
    float minDistance = 8;
    float maxDistance = 250;
    bool mute = false;
    /// Plays whenever it becomes active and enabled.
    bool playWhenEnabled = false;
    /// For music.
    bool ignoreListenerVolume = false;
    MixerGroupRef mixerGroup;
    // The mixer reads these and the sounds that are playing for each playing source in every frame: they lie
    // together, at the end.
    /// If set, `Play` plays this in place of the clip, without end.
    std::shared_ptr<AudioStream> stream;
    float pitch = 1;
    bool loop = false;

    /// Starts anew, so many seconds into the clip. Does nothing unless active and enabled.
    void Play(float fromSeconds = 0);
    /// Plays a clip on top of whatever else this source is playing.
    void PlayOneShot(const AudioClipRef& shot, float volumeFactor = 1);
    /// These three include the one-shots. `Resume` affects only a paused source.
    void Stop();
    void Pause();
    void Resume() { isPaused = false; }

    /// False while paused; true while a one-shot lasts.
    bool IsPlaying() const { return !isPaused && !playing.empty(); }
    /// Seconds into what `Play` started; 0 when that is over.
    float PlaybackTime() const;

private:
    friend class Audio;

    struct Playing {
        std::uint64_t id;
        AudioClipRef clip; ///< Empty for the stream.
        float time;
        float volumeFactor;
        bool isOneShot;
        /// Its time begins to pass with the frame after the one that started it.
        bool hasBegun = false;
    };

    void Enabled() override;
    void Disabled() override { Stop(); }
    void Begin(AudioClipRef sound, float time, float volumeFactor, bool isOneShot);
    void Advance(float seconds);
    /// Asks for what Advance reads, ahead of a loop over a crowd's sources (see Prefetch.h).
    void PrefetchPlayback() const {
        const auto* first = reinterpret_cast<const char*>(&stream);
        Prefetch(first, static_cast<std::size_t>(reinterpret_cast<const char*>(&isListed) - first) + 1);
    }

    std::vector<Playing> playing;
    bool isPaused = false;
    bool isListed = false;
};

} // namespace Halvesk
