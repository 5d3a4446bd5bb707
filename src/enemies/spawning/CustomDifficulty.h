#pragma once

#include "enemies/spawning/IDifficultyCalculator.h"

namespace Halvesk {

/// More players meet more enemies, weak headsets fewer; past the designed waves each one is longer and denser.
class CustomDifficulty : public Component, public IDifficultyCalculator {
public:
    static constexpr float timeToSubstractPerWaveBiggerThanMax = 0.1f;
    static constexpr int maxEnemiesAmountPerWave = 100;
    static constexpr float baseDifficultyValue = 0.4f;
    static constexpr float playersDifficultyMultiplier = 0.15f;

    // Set by the scene.
    float baseMinDelayBetweenSpawns = 1;
    int enemiesToAddPerWaveBiggerThanMax = 1;
    float mobileOrcNumberFactor = 0.5f;

    int AdditionalEnemies() const override { return additionalEnemies; }
    float MinDelayModifier() const override { return minDelayModifier; }
    float MaxDelayModifier() const override { return maxDelayModifier; }
    float GetDifficultyMultiplier() const override;
    void TryIncreaseDifficulty(float actualMinDelay, float actualMaxDelay, int enemiesAmount) override;

private:
    float NextModifier(float modifier, float actualDelay) const;

    int additionalEnemies = 0;
    float minDelayModifier = 0;
    float maxDelayModifier = 0;
};

} // namespace Halvesk
