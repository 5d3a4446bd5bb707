#pragma once

#include "foundation/pools/IResetable.h"
#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// A frozen body that can burst.
class IFrozenEnemyBreakable {
public:
    virtual ~IFrozenEnemyBreakable() = default;

    virtual void Break(const Vector3& breakHitDirection) = 0;
};

/// Shatters a frozen enemy once, on every client in the same direction.
class FrozenEnemyBreakController : public NetworkedComponent, public IResetable {
public:
    // Set by the template.
    Ref<IFrozenEnemyBreakable> frozenEnemyBreakable;

    bool IsBroken() const { return isBroken; }
    void Break(const Vector3& direction);
    void ResetElement() override { isBroken = false; }

private:
    void Exchange(Stream& stream) override;

    Vector3 breakHitDirection{};
    bool isBroken = false;
};

} // namespace Halvesk
