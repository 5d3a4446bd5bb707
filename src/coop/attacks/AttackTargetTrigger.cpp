/*
 * Looks the target up at each call, also empty without an object.
 */
#include "coop/attacks/AttackTargetTrigger.h"

namespace Halvesk {

Ref<IAttackTarget> AttackTargetTrigger::AttackTarget() const {
    return attackTargetObject ? attackTargetObject->Get<IAttackTarget>() : nullptr;
}

} // namespace Halvesk
