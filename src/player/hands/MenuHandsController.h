#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class SteamVR_LaserPointer;

/// Shows the main menu's right-handed or left-handed pair of hands, with its pointer.
class MenuHandsController : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> rightHandedRightHand, rightHandedLeftHand;
    Ref<SteamVR_LaserPointer> rightHandedPointer;
    Ref<SceneObject> leftHandedLeftHand, leftHandedRightHand;
    Ref<SteamVR_LaserPointer> leftHandedPointer;
    Ref<SceneObject> leftHandRotationOffsetter, rightHandRotationOffsetter;
    Vector3 leftHandPicoPositionOffset{}, rightHandPicoPositionOffset{};

    void AdjustHandsToDominance();

private:
    void Awake() override;
    void Enabled() override;
};

} // namespace Halvesk
