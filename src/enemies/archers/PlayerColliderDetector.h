#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class PlayerController;

/// A trigger that reports each player who comes into it.
class PlayerColliderDetector : public Component {
public:
    Event<Ref<PlayerController>> OnPlayerDetection;

    void TriggerEntered(Collider& other) override;
};

} // namespace Halvesk
