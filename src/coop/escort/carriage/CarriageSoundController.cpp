#include "coop/escort/carriage/CarriageSoundController.h"

namespace Halvesk {

void CarriageSoundController::Awake() {
    baseCarriageMoveSound = carriageMoveSound.audioSource->volume;
}

void CarriageSoundController::PlayMoveSound() {
    // A fade that still runs from the last stop would silence the carriage as it sets off.
    isFadingCarriageMoveSound = false;
    carriageMoveSound.audioSource->volume = baseCarriageMoveSound;
    carriageMoveSound.PlaySound();
}

void CarriageSoundController::Update() {
    if (!isFadingCarriageMoveSound) {
        return;
    }
    AudioSource& source = *carriageMoveSound.audioSource;
    source.volume = Clamp01(source.volume - Time::Delta());
    if (source.volume <= 0) {
        source.Stop();
        isFadingCarriageMoveSound = false;
    }
}

} // namespace Halvesk
