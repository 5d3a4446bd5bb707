#pragma once

#include "enemies/freezing/FreezeController.h"
#include "enemies/freezing/FrozenEnemyBreakController.h"
#include "enemies/hits/EnemyHitHandler.h"

namespace Halvesk {

/// The base of the handlers whose hit does no damage to a frozen enemy, but shatters it.
class FreezableHitHandler : public EnemyHitHandler {
public:
    // Set by the template, unless the enemy cannot freeze.
    Ref<FreezeController> freezeController;
    Ref<FrozenEnemyBreakController> frozenEnemyBreakController;

protected:
    bool ShatterIfFrozen(const Vector3& direction) {
        const bool isFrozen = frozenEnemyBreakController && freezeController->IsFrozen();
        if (isFrozen) {
            frozenEnemyBreakController->Break(direction);
        }
        return isFrozen;
    }
};

} // namespace Halvesk
