#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Scales a spawner's waves, and makes them harder once the designed ones have run out.
class IDifficultyCalculator {
public:
    virtual ~IDifficultyCalculator() = default;

    virtual int AdditionalEnemies() const = 0;
    /// The seconds that are taken off the designed delays.
    virtual float MinDelayModifier() const = 0;
    virtual float MaxDelayModifier() const = 0;
    virtual float GetDifficultyMultiplier() const = 0;
    /// Called once for each wave past the designed ones, with the numbers of the last designed wave.
    virtual void TryIncreaseDifficulty(float minDelay, float maxDelay, int enemiesAmount) = 0;

    /// How many enemies a wave has that was designed with `enemiesAmount`.
    int EnemyCount(int enemiesAmount) const {
        // Counted in whole numbers: in floats, 10 x 0.7 would be rounded up to 8.
        constexpr int unit = 1000;
        const int scaled = RoundToInt(GetDifficultyMultiplier() * unit) * (enemiesAmount + AdditionalEnemies());
        return (scaled + unit - 1) / unit;
    }
};

/// Leaves every wave as it was designed.
class BaseDifficulty : public Component, public IDifficultyCalculator {
public:
    int AdditionalEnemies() const override { return 0; }
    float MinDelayModifier() const override { return 0; }
    float MaxDelayModifier() const override { return 0; }
    float GetDifficultyMultiplier() const override { return 1; }
    void TryIncreaseDifficulty(float, float, int) override {}
};

} // namespace Halvesk
