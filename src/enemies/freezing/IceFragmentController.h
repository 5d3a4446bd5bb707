#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class MeshRenderer;
class RigidBody;

/// A piece of a burst statue: it tumbles for a while, then lies still and melts away.
class IceFragmentController : public Component {
public:
    // Set by the template.
    float delayFromStartingToVanishInSeconds = 3;
    float timeOfVanishing = 1.5f;

private:
    void Awake() override;
    void Enabled() override;
    void Update() override;

    void SetTumbling(bool tumbling);

    Ref<MeshRenderer> meshRenderer;
    Ref<RigidBody> body;
    std::vector<Ref<Collider>> colliders;
    Pose initialPose;
    Vector3 initialScale{1};
    float timeFromStart = 0;
    bool isTumbling = false;
};

} // namespace Halvesk
