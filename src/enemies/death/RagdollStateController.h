#pragma once

#include "foundation/layers/LayerType.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class RigidBody;

struct TransformInfo {
    Vector3 position{};
    Quaternion rotation{};
};

struct RigidbodyInfo {
    bool isKinematic = false;
    bool useGravity = true;
    Vector3 velocity{};
    Vector3 angularVelocity{};
    int layer = static_cast<int>(LayerType::ragdoll);
    bool freezeRotation = true;
    float drag = 0;
    float angularDrag = 0;
};

/// Pushes a ragdoll forward when it appears, and puts its bones back as they first were when it is switched off. Its
/// bones are the rigid bodies below it that are on the body-part layer.
class RagdollStateController : public Component {
public:
    // Set by the template.
    float inertiaForce = 0;
    Ref<RigidBody> inertiaRigidbody;

private:
    struct Bone {
        Ref<RigidBody> body;
        RigidbodyInfo defaultBody;
        TransformInfo defaultTransform; ///< Relative to its parent.
    };

    void Enabled() override;
    void Disabled() override { SetDefaultValues(); }

    void Initialize();
    static Bone GetDefaultValues(RigidBody& body);
    void SetDefaultValues();

    std::vector<Bone> bones;
};

} // namespace Halvesk
