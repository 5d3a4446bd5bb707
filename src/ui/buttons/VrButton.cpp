/*
 * Handles hover and press for a pointer's button. Nothing happens on entry, exit or press while
 * interactionEnabled is false.
 */
#include "ui/buttons/VrButton.h"

#include "platform/audio/AudioSource.h"

namespace Halvesk {

void VrButton::ActivateButton() {
    if (!interactionEnabled) {
        return;
    }
    PlayOverSound();
    isOverButton = true;
    if (vrButtonVisuals) {
        vrButtonVisuals->ChangeVisualsOnButtonActivation();
    }
}

void VrButton::DeactivateButton() {
    if (!interactionEnabled) {
        return;
    }
    isOverButton = false;
    if (vrButtonVisuals) {
        vrButtonVisuals->ChangeVisualsOnButtonDeactivation();
    }
}

void VrButton::FireButton() {
    if (!interactionEnabled) {
        return;
    }
    PlayActionSound();
    if (hasLongClick) {
        // The press only sets the flag; Update then raises the event in every frame until ButtonUp
        // clears it.
        hasClickedButton = true;
    } else {
        FireButtonEvent();
    }
}

void VrButton::Update() {
    if (hasClickedButton) {
        FireButtonEvent();
    }
}

void VrButton::PlayOverSound() {
    // A sound that is still playing is not restarted when the ray enters again.
    if (OverSound && !OverSound->IsPlaying()) {
        OverSound->Play();
    }
}

void VrButton::PlayActionSound() {
    if (ActionSound) {
        ActionSound->Play();
    }
}

} // namespace Halvesk
