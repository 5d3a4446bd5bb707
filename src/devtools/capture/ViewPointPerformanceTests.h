#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class Collider;
class InputAction;

/// Holds the player's view still at fixed points of a map, so that frame rates measured there compare from one build
/// to the next: whatever the head does, the eye stays at the view point. With shooting, the bow and the drawing hand
/// are held before the eye as well. It sits on the rig's scaled object, which it brings to scale 1 while it holds
/// the view and back to 2 after; it starts disabled.
class ViewPointPerformanceTests : public Component {
public:
    // The rig.
    /// The head, which the headset moves.
    Ref<SceneObject> cameraVRTransform;
    /// Holds the head and hands. It goes below `viewPointSetter` while the view is held.
    Ref<SceneObject> trackingSpace;
    /// Placed at the view point. Its parent is where the tracking space goes back to.
    Ref<SceneObject> viewPointSetter;
    std::vector<Ref<SceneObject>> elvenTownViewPoints;
    int firstViewPointId = 0;

    // The bow, held before the eye when shooting.
    Ref<SceneObject> bowPositionSetter;
    Ref<SceneObject> bowParent;
    /// The second hand, the one that draws.
    Ref<SceneObject> rightControllerPf;
    Ref<SceneObject> arrowHandGrip;
    /// Switched off while the view is held, so that nothing hits a body that is not there.
    std::vector<Ref<Collider>> bodyColliders;
    Ref<Collider> headCollider;
    Vector3 bowCustomRotation;
    Vector3 secondHandPositionOffset;
    float xAngleOffset = 14.947f;
    Quaternion handBaseRotation;
    Vector3 arrowHandGripBaseScale{1};

    Ref<InputAction> nextViewPointInput;
    Ref<InputAction> previousViewPointInput;
    Ref<InputAction> turnOffViewPointInput;

    void TurnOnViewPointsTests(bool isShooting);
    void TurnOffViewPointsTests();

    int ViewPointId() const { return viewPointId; }
    bool IsShootingEnabled() const { return isShootingEnabled; }

private:
    void Enabled() override;
    void Update() override;

    void NextViewPoint();
    void PreviousViewPoint();
    void ApplyViewPoint();
    void SetCollidersEnabled(bool enabled);

    int viewPointId = 0;
    int lastViewPointId = 0;
    bool isShootingEnabled = false;
    Quaternion parentToFreezeBaseRotation;
    Vector3 parentToFreezeBasePosition;
    Ref<SceneObject> bowParentBaseParent;
    Ref<SceneObject> rightControllerPfBaseParent;
};

} // namespace Halvesk
