#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Marks the place on an enemy above which the points for a hit are shown.
class EnemyFloatingTextOnHitPosition : public Component {
public:
    // Set by the template.
    Ref<SceneObject> floatingTextOnHitTransform;

    Vector3 FloatingTextOnHitPosition() const { return floatingTextOnHitTransform->Position(); }
};

} // namespace Halvesk
