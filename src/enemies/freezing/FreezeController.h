#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// A body that can turn into ice.
class IFreezable {
public:
    virtual ~IFreezable() = default;

    virtual void Freeze() = 0;
};

/// Whether an enemy is frozen. A frozen enemy never thaws, so a copy that is frozen no longer listens to the master.
class FreezeController : public NetworkedComponent, public IResetable {
public:
    Event<> OnFreeze;

    // Set by the template.
    Ref<IFreezable> freezable;
    bool isFreezeResistant = false;

    bool IsFrozen() const { return isFrozen; }
    /// Freezing a resistant enemy does nothing.
    void SetIsFrozen(bool value);
    void ResetElement() override { isFrozen = false; }

private:
    void Exchange(Stream& stream) override;

    bool isFrozen = false;
};

} // namespace Halvesk
