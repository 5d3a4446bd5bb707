#pragma once

#include "archery/spells/ArrowSpell.h"

namespace Halvesk {

/// Makes its own arrow home, and every other that its owner shoots while it lasts.
class HomingArrow : public ArrowSpell {
    void Enabled() override;
    void Attach() override;

    void AddArrowToHomming(Ref<SceneObject> arrow);
};

} // namespace Halvesk
