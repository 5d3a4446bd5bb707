#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Guesses a body from a head and two hands: it hangs below the head, leans with it, and turns towards hands that
/// are held out in front. The torso has the same parent as the head, and its origin at the hips.
class TorsoTracker : public Component {
public:
    // Set by the template. Angles are in degrees, lengths in world units.
    float dampingSpeed = 1.7f;
    /// The limit on the height of the head's forward vector.
    float maxHeadPitch = 0.89f;
    float neckOffset = 0.2f;
    float HipsOffset = -1.6f;
    float deltaPitch = 15;
    float pitchPole = 90;
    float pitchAdjust = 0;
    Ref<SceneObject> head, rightHand, leftHand;
    float maxTurnAngle = 0;
    float minDistanceToTurn = 0;

    void InitializeWithPlayer() { SetEnabled(true); }
    void InitializeWithoutPlayer();
    bool IsHeadPitchedTooMuch() const;
    float RemapHeadPitchAngle() const;

private:
    void Update() override;

    void HangBelowHead();
    void FollowHead();
    void TurnTowardsHands();
    void Damp(float& weight, bool isRising) const;

    float maxTurnAngleRatio = 0;
    Vector3 torsoPitch{0, 0, 1};
    float handsDirectiondampingValue = 0;
    float headDirectionDampingValue = 0;
    float cachedYRotation = 0;
};

/// Removes the torso in builds that do without one.
class TorsoEnabler : public Component {
public:
    void EnableTorsoOnSuitableGameVersion();
};

} // namespace Halvesk
