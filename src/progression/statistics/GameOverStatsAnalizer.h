#pragma once

#include "platform/scene/Component.h"
#include "progression/statistics/GameOverStatsCore.h"
#include "progression/statistics/GameOverStatsPlayerFeat.h"

#include <span>
#include <vector>

namespace Halvesk {

/// Gives each feat to the player who did best at it, if that reaches the feat's threshold. Ties go to the earlier
/// report, and a player who is alone earns nothing.
class GameOverStatsAnalizer : public Component {
public:
    int minCloseCallThreshold = 8;
    int minSniperShotThreshold = 7;
    int minAirborneHitThreshold = 6;
    int minDodgeThreshold = 4;
    /// In percent of the arrows fired.
    float minAccuracyThreshold = 40;
    /// In percent of what all players dealt.
    float minBossDamageThreshold = 25;
    float minMagicDamageThreshold = 25;
    float minDamageThreshold = 25;

    /// The awarded feats in their order, then a None for every player.
    std::vector<GameOverStatsPlayerFeat> GetFeatsList(std::span<const GameOverStatsCore> reports) const;
};

} // namespace Halvesk
