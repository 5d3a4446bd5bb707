#pragma once

#include "coop/attacks/IAttackTarget.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// Beside a collider: the attack target that the collider belongs to, for blasts that hit what is near.
class AttackTargetTrigger : public Component {
public:
    /// Set by the template: the object whose first attack target this is.
    Ref<SceneObject> attackTargetObject;

    /// Empty if that object has none.
    Ref<IAttackTarget> AttackTarget() const;
};

} // namespace Halvesk
