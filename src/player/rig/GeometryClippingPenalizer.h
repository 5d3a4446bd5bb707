#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class CollisionEvents;
class FloatingTextController;
class PlayerController;
class RigidBody;

/// Takes the hands away from a local player whose head or torso is inside the scenery.
class GeometryClippingPenalizer : public Component {
public:
    // Set by the template.
    Ref<RigidBody> headRigidbody;
    std::vector<Ref<CollisionEvents>> headTorsoColliders;
    Ref<PlayerController> vivePlayerPhotonObserver;
    Ref<SceneObject> leftHand, rightHand;
    float MessageDistance = 1;
    float messageTimeout = 2;

    void TryToPenalizeForClipping(const Collision& collision);
    void TryToDisablePenalizingForClipping(const Collision& collision);
    static void EnableInterior(const Collision& col, bool state);

private:
    void Enabled() override;
    void Start() override;
    void LateUpdate() override;

    void ShowHands(bool shown);
    void TryToWarn();

    Ref<FloatingTextController> floatingTextController;
    bool bodyInGeometry = false;
    /// The game time after which the next warning may show.
    float lastTextTime = 0;
};

} // namespace Halvesk
