/*
 * Rewards each reported enemy hit that has a hitter. PlayerStatistics works out the points, and
 * the same whole number then goes to experience and to the local player's score, so the two grow
 * alike.
 */
#include "coop/match/WaveGamePointsAndExpGiver.h"

#include "archery/hits/EnemyGetHitController.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/system/Log.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/points/PlayerStatistics.h"

namespace Halvesk {

void WaveGamePointsAndExpGiver::Awake() {
    EnemyGetHitController::OnEnemyGotHitStatic.Add(this, &WaveGamePointsAndExpGiver::Reward);
}

void WaveGamePointsAndExpGiver::Reward(float, Ref<EnemyInfo> enemy, const HitInfoAbstract& hit, float) {
    // A hit without a hitter belongs to no player and earns nothing.
    if (!hit.Hitter) {
        return;
    }
    // The cast drops any fraction: 12.8 points count as 12.
    const auto points = static_cast<int>(
        playerStatistics->AddPoints(*enemy, hit.IsHeadShot, hit.IsWindowShot, hit.IsCriticalHit, hit.Distance));
    PlayerExperience::AddEarnedExperience(points);
    const Ref<PlayerControllerCore> player = PlayersManager::Instance()->LocalPlayer();
    player->SetScore(player->Score() + points);
    Log::Info("Points for a hit: {}, {} in all", points, player->Score());
}

} // namespace Halvesk
