#pragma once

#include "archery/spells/AreaSpell.h"

namespace Halvesk {

/// A spell that hangs above the place where its arrow struck, with a column that reaches down to the ground.
class StormSpell : public AreaSpell {
public:
    static constexpr float baseVolumeValue = 0.7f;

protected:
    /// Shows the storm that high above the contact. Its sound dies away towards the end of its `duration`.
    void RaiseStorm(const Collision& collision, float height, float duration);
    void Reset() override;

private:
    void AdjustColliderHeight();
    Routine FadeSound(float realDelay);
};

} // namespace Halvesk
