#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// The health of something that can be destroyed. The master decides it; the others follow its stream.
class HealthStateController : public NetworkedComponent, public IResetable {
public:
    Event<float> OnHealthPointsChanged;
    Event<Ref<HealthStateController>> OnDied;

    /// Set by the template.
    float fullHealthPoints = 100;

    float FullHealthPoints() const { return fullHealthPoints; }
    float CurrentHealthPoints() const { return currentHealthPoints; }
    bool IsAlive() const { return currentHealthPoints > 0; }
    /// False on other clients until the master's first word.
    bool HasHealthBeenSet() const { return hasHealthBeenSet; }

    /// Clamps to 0..full, and announces a change.
    void SetCurrentHealthPoints(float health);
    /// Sets both the full and the current health, silently.
    void SetHealth(float health);
    void ResetElement() override { currentHealthPoints = fullHealthPoints; }

private:
    void Enabled() override;
    void Exchange(Stream& stream) override;

    float currentHealthPoints = 0;
    bool hasHealthBeenSet = false;
};

} // namespace Halvesk
