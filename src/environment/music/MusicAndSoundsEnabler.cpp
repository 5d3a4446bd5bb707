/*
 * Keeps sounds and music in step with the player's settings, by two separate means. Sounds follow
 * the listener's volume, which is also cut when the camera has faded out and set again when an
 * environment loads. Music ignores that volume and is played or paused at its own source, so it
 * can go on while sounds are silent. The menu music also fades in at the start.
 */
#include "environment/music/MusicAndSoundsEnabler.h"

#include "foundation/scenes/EnviroLoader.h"
#include "foundation/scenes/FadeCameraController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {

void MusicAndSoundsEnabler::Enabled() {
    WhileEnabled(SettingsUtility::ToggleSoundsAndMusicAction, &MusicAndSoundsEnabler::SetMusicAndSounds);
    WhileEnabled(EnviroLoader::OnEnviroLoad, &MusicAndSoundsEnabler::SetSounds);
    WhileEnabled(FadeCameraController::OnFadedOut, &MusicAndSoundsEnabler::MuteSounds);
}

void MusicAndSoundsEnabler::Start() {
    if (menuMusic) {
        menuMusic->ignoreListenerVolume = true;
        // Has to be read before the first update, which sets the volume to zero to begin the fade.
        targetVolume = menuMusic->volume;
        isMusicFadingIn = true;
    }
    if (gameMusic) {
        gameMusic->ignoreListenerVolume = true;
    }
    StartRoutine(ApplyMusicSettingAfterFirstFrame());
}

Routine MusicAndSoundsEnabler::ApplyMusicSettingAfterFirstFrame() {
    co_await EndOfFrame();
    MuteOrUnmute();
}

void MusicAndSoundsEnabler::Update() {
    if (isMusicFadingIn) {
        FadeInMusicOverTime();
    }
}

void MusicAndSoundsEnabler::FadeInMusicOverTime() {
    constexpr float FadePerSecond = 0.4f;
    menuMusic->volume = Clamp01(timer) * targetVolume;
    // At 0.4 a second the fade takes about 2.5 seconds.
    timer += FadePerSecond * Time::Delta();
    isMusicFadingIn = timer <= 1;
}

void MusicAndSoundsEnabler::SetMusicAndSounds() {
    SetSounds();
    MuteOrUnmute();
}

void MusicAndSoundsEnabler::SetSounds() {
    AudioListener::volume = SettingsUtility::AreSoundsEnabled() ? 1 : 0;
}

void MusicAndSoundsEnabler::MuteSounds() {
    AudioListener::volume = 0;
}

void MusicAndSoundsEnabler::MuteOrUnmute() {
    if (SettingsUtility::IsMusicEnabled()) {
        UnmuteMusic();
    } else {
        MuteMusic();
    }
}

void MusicAndSoundsEnabler::UnmuteMusic() {
    for (const Ref<AudioSource>& music : {gameMusic, menuMusic}) {
        // Music that is already running is not started again when the settings change.
        if (music && !music->IsPlaying()) {
            music->Play();
        }
    }
}

void MusicAndSoundsEnabler::MuteMusic() {
    for (const Ref<AudioSource>& music : {gameMusic, menuMusic}) {
        if (music && music->IsPlaying()) {
            music->Pause();
        }
    }
}

} // namespace Halvesk
