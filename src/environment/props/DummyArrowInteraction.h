#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class RigidBody;

/// A training dummy, in which arrows stick and which may rock with their blow.
class DummyArrowInteraction : public Component {
public:
    Ref<RigidBody> forceReceiver; ///< May be absent.

private:
    void CollisionEntered(const Collision& collision) override;
};

} // namespace Halvesk
