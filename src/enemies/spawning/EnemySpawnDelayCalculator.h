#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// A game mode's rule for the time between two enemies.
class EnemySpawnDelayCalculator : public Component {
public:
    /// The seconds to wait before the next enemy.
    virtual float CalculateSpawnDelayStep() = 0;
    /// Prepares a wave, or the rest of a resumed one.
    virtual void InitializeSpawnDelayStep(int numberOfOrcsInWave, float minDelay, float maxDelay) = 0;
};

} // namespace Halvesk
