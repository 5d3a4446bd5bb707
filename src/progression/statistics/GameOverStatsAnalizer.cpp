/*
 * Picks the winners of a match by running one routine, award, once per feat. Each run gets a
 * threshold and a statistic, a callable that turns a report into a float, so that counts, accuracy
 * and damage shares are all compared alike. The order of the award calls is the order of the feats
 * in the result.
 */
#include "progression/statistics/GameOverStatsAnalizer.h"

#include "platform/system/Log.h"

#include <cstdint>

namespace Halvesk {
namespace {

using StatsReport = GameOverStatsCore;

auto CountOf(int StatsReport::*count) {
    return [count](const StatsReport& report) { return static_cast<float>(report.*count); };
}

/// A player's percentage of what all dealt.
auto ShareOf(float StatsReport::*damage, std::span<const StatsReport> reports) {
    float total = 0;
    for (const StatsReport& report : reports) {
        total += report.*damage;
    }
    // When nobody dealt such damage the share is 0, which avoids dividing zero by zero. For
    // example, 30 of a total of 120 gives 25, just enough for a threshold of 25.
    return [damage, total](const StatsReport& report) { return total == 0 ? 0 : report.*damage * 100 / total; };
}

/// In whole percent.
float AccuracyOf(const StatsReport& report) {
    if (report.ArrowsFiredCount == 0) {
        return 0;
    }
    // The product is formed in 64 bits because a large hit count times 100 could overflow an int.
    // The division drops the fraction: 399 hits of 1000 give 39, which misses a threshold of 40.
    const std::int64_t percent = std::int64_t{report.ArrowsHitCount} * 100 / report.ArrowsFiredCount;
    return static_cast<float>(percent);
}

} // namespace

std::vector<GameOverStatsPlayerFeat> GameOverStatsAnalizer::GetFeatsList(std::span<const StatsReport> reports) const {
    for (const StatsReport& report : reports) {
        Log::Info("Analizing: {}", report.GetNumbers());
    }

    std::vector<GameOverStatsPlayerFeat> feats;
    const auto award = [&](PlayerFeats feat, auto threshold, auto statistic) {
        // The id -1 means that nobody has qualified yet. Since Stat starts at 0 and must be
        // exceeded, a statistic of 0 wins nothing, even with a threshold of 0.
        GameOverStatsPlayerFeat best{.PhotonID = -1, .Feat = feat};
        for (const StatsReport& report : reports) {
            const float value = statistic(report);
            if (value > best.Stat && value >= static_cast<float>(threshold)) {
                best = {report.LocalPlayerGameObjectID, feat, value};
            }
        }
        if (best.PhotonID >= 0) {
            feats.push_back(best);
        }
    };
    if (reports.size() > 1) {
        award(PlayerFeats::CloseCall, minCloseCallThreshold, CountOf(&StatsReport::CloseCallKillCount));
        award(PlayerFeats::Sniper, minSniperShotThreshold, CountOf(&StatsReport::SniperShotCount));
        award(PlayerFeats::Accuracy, minAccuracyThreshold, AccuracyOf);
        award(PlayerFeats::Antiair, minAirborneHitThreshold, CountOf(&StatsReport::AirUnitsHitCount));
        award(PlayerFeats::Slayer, minBossDamageThreshold, ShareOf(&StatsReport::TotalBossDmgDealt, reports));
        award(PlayerFeats::Dodge, minDodgeThreshold, CountOf(&StatsReport::AttacksDodgedCount));
        award(PlayerFeats::Magic, minMagicDamageThreshold, ShareOf(&StatsReport::TotalMagicDmgDealt, reports));
        award(PlayerFeats::Damage, minDamageThreshold, ShareOf(&StatsReport::TotalDmgDealt, reports));
    }
    // These entries lie outside the size check, so a player who is alone still gets one.
    for (const StatsReport& report : reports) {
        feats.push_back({.PhotonID = report.LocalPlayerGameObjectID});
    }
    return feats;
}

} // namespace Halvesk
