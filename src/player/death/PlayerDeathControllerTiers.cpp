/*
 * Draws the death effect for the wave controller, which passes a progress from 0 to 1. The PC
 * class drives a blur and an overlay on the eye camera; the mobile class switches one object on
 * and off.
 */
#include "player/death/PlayerDeathControllerTiers.h"

#include "platform/rendering/Camera.h"
#include "player/rig/PlayerCameraController.h"

namespace Halvesk {

void PlayerDeathControllerPC::InitializeWithoutPlayer() {
    PlayerDeathControllerWave::InitializeWithoutPlayer();
    // A player who is dead at this point is brought back to life, with the effect hidden.
    if (IsDead()) {
        RemoveDeathEffect();
    }
}

void PlayerDeathControllerPC::ShowEffect(float progress) {
    // Both effects are fetched together on first use, so testing blur covers the overlay too.
    if (!blur) {
        const Camera& eye = *PlayerCameraController::Instance()->CameraEye();
        blur = eye.Get<ViewBlur>();
        screenOverlay = eye.Get<ViewOverlay>();
    }
    blur->spread = progress;
    blur->SetEnabled(progress < 1);
    // At progress 0.25 the blur spread is 0.25 and the overlay has three quarters of its full
    // intensity; at 1 the overlay reaches 0.
    screenOverlay->intensity = ViewOverlay::FullIntensity * (1 - progress);
    screenOverlay->SetEnabled(true);
}

void PlayerDeathControllerPC::HideEffect() {
    // Nothing to hide if no effect was ever shown.
    if (blur) {
        blur->SetEnabled(false);
        screenOverlay->SetEnabled(false);
    }
}

void PlayerDeathControllerMobile::ShowEffect(float progress) {
    PlayerCameraController::Instance()->DeathEffect()->SetActive(progress < 1);
}

void PlayerDeathControllerMobile::HideEffect() {
    PlayerCameraController::Instance()->DeathEffect()->SetActive(false);
}

} // namespace Halvesk
