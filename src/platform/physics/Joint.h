#pragma once

#include "platform/physics/RigidBody.h"

namespace Halvesk {

/// Pins the `RigidBody` of its object to another one, or to the world, and limits how far it turns. The limits count
/// from the pose that the two have when the joint is enabled. Joined bodies do not collide with each other.
class Joint final : public Component {
public:
    /// Empty for the world. It may be kinematic.
    Ref<RigidBody> connectedBody;
    /// The pivot, in this object's space.
    Vector3 anchor{};
    /// How far it may turn either way about each of its own axes, in degrees; 180 is without limit. A hinge is
    /// `{180, 0, 0}`. Keep Y under 90 unless the others are 0.
    Vector3 limits{40, 20, 40};

private:
    void Enabled() override;
    void Disabled() override;
};

} // namespace Halvesk
