#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class HealthStateController;
class IsInWaterDetector;

/// Beside a dead body's trigger: a puff of dust, once, where the body comes down on the ground and not in water.
class ShowDust : public Component {
public:
    bool canBePlayed = true;

    // Set by the template.
    /// On only while the creature is dead.
    Ref<Collider> fallTrigger;
    Ref<HealthStateController> healthStateController;
    Ref<IsInWaterDetector> isInWaterDetector;

    void SetActive(bool shouldBeActive);

private:
    void Enabled() override;
    void Disabled() override;
    void TriggerEntered(Collider& other) override;
    void HealthChanged(float health) { SetActive(health == 0); }
};

} // namespace Halvesk
