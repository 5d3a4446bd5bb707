/*
 * Stores the dominant hand's stick value as it changes and reads it every frame to turn the rig in
 * fixed steps. Update passes the value to TryTurn, which finds the signed step, and StartTurn
 * records it with the start time; Update then applies it in the same frame. Copies that are
 * neither owned nor in the main menu do not turn.
 */
#include "player/rig/SnapTurn.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/input/InputAction.h"
#include "player/devices/VRDeviceDetector.h"
#include "player/rig/JoystickUtility.h"

namespace Halvesk {

void SnapTurn::Enabled() {
    WhileEnabled(SettingsUtility::OnHandDominanceChange, &SnapTurn::ChangeSnapTurnHand);
    ChangeSnapTurnHand();
}

void SnapTurn::Disabled() {
    StopListening();
}

void SnapTurn::ChangeSnapTurnHand() {
    // Removing the listener from both hands first keeps a single subscription, whichever hand was
    // in use before.
    StopListening();
    InputAction& interactionInput =
        SettingsUtility::IsLeftHanded() ? *leftHandInteractionInput : *rightHandInteractionInput;
    interactionInput.OnChanged.Add(this, &SnapTurn::GetAxisInput);
}

void SnapTurn::StopListening() {
    leftHandInteractionInput->OnChanged.RemoveAll(this);
    rightHandInteractionInput->OnChanged.RemoveAll(this);
    // Update reads the stored value, so a stick still pushed when its hand is dropped would
    // otherwise go on turning the rig.
    ResetAxisInput();
}

void SnapTurn::Update() {
    constexpr float pushedLength = 0.6f;
    if (!(isMainMenuCharacter || IsMine()) || !SettingsUtility::IsSnapTurnEnabled()) {
        return;
    }
    const bool hasWands = VRDeviceDetector::AreViveWandsConected();
    const bool isTurnTick = hasWands || Length(axisInput) > pushedLength;
    const bool isHeldLongEnough = !hasWands && timeStarted > 0 && Time::UnscaledNow() - timeStarted > delayTime;
    // Clearing the time lets a later frame snap again: without wands and with a delay of 0.5, a
    // held stick snaps about every half second. Letting go clears it too, so a quick second push
    // turns at once.
    if (!isTurnTick || isHeldLongEnough) {
        timeStarted = 0;
        return;
    }
    TryTurn(axisInput);
    if (currentTurnAmount != 0) {
        // The exchange spends the step, so each snap is applied once.
        cameraParent->RotateAround(cameraParent->Position(), Axis::Up, std::exchange(currentTurnAmount, 0.0f));
    }
}

float SnapTurn::GetTurnAmount(Vector2 stick) const {
    if (Length(stick) < ShortestDirection || !SettingsUtility::IsSnapTurnEnabled()) {
        return 0;
    }
    switch (JoystickUtility::GetNearestDirection(stick, leftDetectionValue, rightDetectionValue)) {
    case JoystickDirection::Right: return turnAmount;
    case JoystickDirection::Left: return -turnAmount;
    default: return 0;
    }
}

void SnapTurn::TryTurn(Vector2 stick) {
    if (const float amount = GetTurnAmount(stick); amount != 0) {
        StartTurn(amount);
    }
}

void SnapTurn::StartTurn(float amount) {
    if (timeStarted <= 0 || VRDeviceDetector::AreViveWandsConected()) {
        currentTurnAmount = amount;
        timeStarted = Time::UnscaledNow();
    }
}

} // namespace Halvesk
