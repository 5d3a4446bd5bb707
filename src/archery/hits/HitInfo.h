#pragma once

#include "archery/hits/KillType.h"
#include "archery/spells/AbilityType.h"
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"

namespace Halvesk {

class NetworkPlayer;

/// One hit on an enemy, as its source hands it to the enemy's EnemyGetHitController.
struct HitInfoAbstract {
    virtual ~HitInfoAbstract() = default;

    Halvesk::KillType KillType{};
    /// The player whose client reports the hit; none if no player caused it.
    Ref<NetworkPlayer> Hitter;
    Halvesk::AbilityType AbilityType{};
    float Damage = 0;
    bool IsHeadShot = false;
    bool IsWindowShot = false;
    bool IsCriticalHit = false;
    /// From where the arrow was loosed to where it struck.
    float Distance = 0;
    /// The hit marks the enemy, so that it takes more damage from then on.
    bool IsDebuffingHit = false;

protected:
    HitInfoAbstract() = default;
};

/// A hit that came from a direction.
struct ArrowHitInfo : HitInfoAbstract {
    Vector3 HitDirection{};
};

/// A hit by an area, a blast or a flame.
struct SimpleHitInfo : HitInfoAbstract {};

} // namespace Halvesk
