/*
 * Derives the enemy multiplier from the number of players and the hardware, and keeps running
 * modifiers that grow with each call of TryIncreaseDifficulty.
 */
#include "enemies/spawning/CustomDifficulty.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/network/Network.h"

namespace Halvesk {

float CustomDifficulty::GetDifficultyMultiplier() const {
    const bool isLowEnd = Network::IsOffline() ? GameInfoCore::HeadsetQualityType == HeadsetQualityType::LowQuality
                                               : RoomPropertiesController::GetQuest1Compatibility();
    // Two players give 0.4 + 0.15 * 2 = 0.7; with a low-end factor of 0.5 that becomes 0.35.
    const float base =
        baseDifficultyValue + playersDifficultyMultiplier * static_cast<float>(Network::Players().size());
    return isLowEnd ? base * mobileOrcNumberFactor : base;
}

void CustomDifficulty::TryIncreaseDifficulty(float actualMinDelay, float actualMaxDelay, int enemiesAmount) {
    minDelayModifier = NextModifier(minDelayModifier, actualMinDelay);
    maxDelayModifier = NextModifier(maxDelayModifier, actualMaxDelay);
    // The cap applies before the multiplier: a wave designed with 95 enemies gains 5 at most.
    additionalEnemies =
        std::min(additionalEnemies + enemiesToAddPerWaveBiggerThanMax, maxEnemiesAmountPerWave - enemiesAmount);
}

float CustomDifficulty::NextModifier(float modifier, float actualDelay) const {
    // Keeps the shortened delay from falling below the base minimum. With a delay of 1.25 and a
    // base of 1, the modifier goes 0.1, 0.2, 0.25 and stays there.
    return std::min(modifier + timeToSubstractPerWaveBiggerThanMax, actualDelay - baseMinDelayBetweenSpawns);
}

} // namespace Halvesk
