#pragma once

#include "archery/spells/ArrowSpell.h"

namespace Halvesk {

/// Makes the arrow's hit a freezing one.
class FreezingArrow : public ArrowSpell {
    void Strike(const Collision& collision) override;
};

} // namespace Halvesk
