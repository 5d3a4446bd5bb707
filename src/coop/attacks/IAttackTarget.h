#pragma once

#include "platform/math/Vector.h"

namespace Halvesk {

/// One blow of an enemy.
struct AttackInfo {
    float Damage = 0;
    Vector3 AttackerPosition{};
};

/// Something that enemies strike at close quarters.
class IAttackTarget {
public:
    virtual ~IAttackTarget() = default;

    /// The id of its network view.
    virtual int GetPhotonID() const = 0;
    /// Called on every client; only the master's call may change health.
    virtual void GetHit(const AttackInfo& attackInfo) = 0;
};

} // namespace Halvesk
