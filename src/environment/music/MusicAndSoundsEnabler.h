#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class AudioSource;

/// Makes the music and sound settings audible in a scene, and silences the effects while the view is faded out.
class MusicAndSoundsEnabler : public Component {
public:
    // Set by the scene; either may be missing.
    Ref<AudioSource> menuMusic;
    Ref<AudioSource> gameMusic;

    void SetMusicAndSounds();
    void SetSounds();
    void MuteSounds();
    void MuteOrUnmute();
    void UnmuteMusic();
    void MuteMusic();
    /// One frame of the menu music's fade-in.
    void FadeInMusicOverTime();

private:
    void Enabled() override;
    void Start() override;
    void Update() override;
    Routine ApplyMusicSettingAfterFirstFrame();

    float targetVolume = 0;
    float timer = 0;
    bool isMusicFadingIn = false;
};

} // namespace Halvesk
