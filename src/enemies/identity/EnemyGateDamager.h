#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class HealthStateController;

/// How much of the gate's allowance an enemy uses up. It sits beside the collider that enters the gate's trigger.
class EnemyGateDamager : public Component {
public:
    // Set by the template.
    int damage = 1;
    Ref<HealthStateController> healthStateController;

    /// Nothing for a dead body.
    int Damage() const;
};

} // namespace Halvesk
