#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class Animator;

/// Bends and releases an archer's bow on every client.
class OrcBowAnimatorController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<Animator> animator;

    bool IsCharging() const { return isCharging; }
    bool IsShooting() const { return isShooting; }
    void SetIsCharging(bool value);
    void SetIsShooting(bool value);

    /// Leaves the bow at rest.
    void ResetElement() override;

private:
    void Exchange(Stream& stream) override;

    bool isCharging = false;
    bool isShooting = false;
};

} // namespace Halvesk
