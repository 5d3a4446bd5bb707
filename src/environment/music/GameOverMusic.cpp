/*
 * Moves the game-over music's volume up or down a little each frame, depending on whether the menu
 * is shown.
 */
#include "environment/music/GameOverMusic.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/audio/AudioSource.h"

namespace Halvesk {
namespace {

constexpr float NearlyFull = 0.99f;
constexpr float NearlySilent = 0.01f;

} // namespace

void GameOverMusic::Awake() {
    gameoverMusic->ignoreListenerVolume = true;
}

void GameOverMusic::Update() {
    if (volumeSwell) {
        timer += Time::Delta() * volumeSwellMultiplier;
        if (timer >= NearlyFull) {
            // Cuts off any overshoot, so a later fade begins falling at once.
            timer = 1;
        }
    }
    if (volumeDown) {
        timer -= Time::Delta() * volumeSwellMultiplier;
        if (timer <= NearlySilent) {
            timer = 0;
            // Repeated while the menu stays hidden, which holds the silent music at its beginning.
            gameoverMusic->Play();
        }
    }
    gameoverMusic->volume = volume.At(maxVolume) * Clamp01(timer);
    gameoverMusic->mute = !SettingsUtility::IsMusicEnabled();

    // Read last, so a change of the menu takes effect in the next frame.
    volumeSwell = !gameoverMenu || gameoverMenu->IsActive();
    volumeDown = !volumeSwell;
    if (volumeSwell) {
        gameoverMusic->Resume();
    }
}

} // namespace Halvesk
