#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class RigidBody;

/// On a loose prop: arrows push it along their flight.
class OnArrowHitForceApplyer : public Component {
public:
    float fromArrowForceMultiplyer = 0;
    Ref<RigidBody> rigidbodyToApplyForceTo;

private:
    void CollisionEntered(const Collision& collision) override;
};

} // namespace Halvesk
