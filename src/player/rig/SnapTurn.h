#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class InputAction;

/// Turns the rig in steps with the dominant hand's stick: once at once, and again while the stick is held.
class SnapTurn : public NetworkedComponent {
public:
    // Set by the template.
    Ref<InputAction> leftHandInteractionInput, rightHandInteractionInput;
    Ref<SceneObject> cameraParent;
    float turnAmount = 45;
    float delayTime = 0.5f;
    float leftDetectionValue = 135;
    float rightDetectionValue = 45;
    bool isMainMenuCharacter = false;

    /// In degrees, positive to the right.
    float GetTurnAmount(Vector2 stick) const;
    void TryTurn(Vector2 stick);
    void StartTurn(float amount);
    void ChangeSnapTurnHand();

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

    void GetAxisInput(Vector2 value) { axisInput = value; }
    void ResetAxisInput() { axisInput = {}; }
    void StopListening();

    Vector2 axisInput{};
    float currentTurnAmount = 0;
    /// Unscaled time; 0 while no snap has started.
    float timeStarted = 0;
};

} // namespace Halvesk
