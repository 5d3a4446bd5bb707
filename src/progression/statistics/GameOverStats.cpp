/*
 * Gathers one player's match numbers on that player's networked object, where the owner's copy
 * does the counting. CountFor forwards events seen on other clients to the owner. When the match
 * ends the owner reports once to the master, whose copy takes over the numbers and announces them
 * through OnStatsReceived. InitializeWithPlayer must run first, because it clears the last match
 * and stores the actor number that sniper shots and the report carry.
 */
#include "progression/statistics/GameOverStats.h"

#include "archery/arrow/ProjectileElementsHolder.h"
#include "archery/bow/BowController.h"
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HitInfo.h"
#include "coop/match/WaveMatchController.h"
#include "enemies/axes/AxeController.h"
#include "enemies/axes/EnemyThrowingController.h"
#include "enemies/identity/EnemyInfo.h"
#include "player/PlayerControllerCore.h"
#include "player/PlayersManager.h"
#include "progression/points/PlayerStatistics.h"
#include "progression/statistics/CloseCallDetectionController.h"

#include <utility>

namespace Halvesk {
namespace {

bool IsLocalActor(int actorNumber) {
    return actorNumber == Network::LocalPlayer()->ActorNumber();
}

} // namespace

void GameOverStats::InitializeWithPlayer() {
    numbers = {.LocalPlayerGameObjectID = View()->OwnerActorNumber(),
               .LocalPlayerDisplayName = Network::LocalPlayer()->Nickname()};
    castleDied = false;
    SetEnabled(true);
}

// Counts may come from whichever client noticed the event, a report only from the object's owner,
// and a request for one only from the master.
void GameOverStats::DeclareCalls(RemoteCalls<GameOverStats>& calls) {
    calls.Add<&GameOverStats::RPCCountAttacksIn>("RPCCountAttacksIn", From::Anyone);
    calls.Add<&GameOverStats::RPCCountSniperShot>("RPCCountSniperShot", From::Anyone);
    calls.Add<&GameOverStats::RPCCountCloseCallKill>("RPCCountCloseCallKill", From::Anyone);
    calls.Add<&GameOverStats::RPCPassDataToMaster>("RPCPassDataToMaster", From::Owner);
    calls.Add<&GameOverStats::RPCSendStatsRequestFromMaster>("RPCSendStatsRequestFromMaster", From::Master);
}

// If the master sees an axe thrown at player 3, its copy of player 3's object sends the call to
// that owner, and its copies for other players do nothing. Each client that raises the event
// causes a count, so an event should be raised on one client per occurrence.
template <auto Rpc>
void GameOverStats::CountFor(int playerID) {
    if (IsLocalActor(playerID) && IsMine()) {
        (this->*Rpc)(playerID);
    } else if (playerID == View()->OwnerActorNumber()) {
        Call<Rpc>(Owner(), playerID);
    }
}

void GameOverStats::Enabled() {
    using Self = GameOverStats;
    WhileEnabled(EnemyThrowingController::AxeThrownAtPlayerEvent, &Self::CountFor<&Self::RPCCountAttacksIn>);
    WhileEnabled(AxeController::OnPlayerGotHit, &Self::PlayerGotHit);
    WhileEnabled(PlayerStatistics::SniperShotDetected, &Self::CountFor<&Self::RPCCountSniperShot>);
    WhileEnabled(CloseCallDetectionController::CloseCallEvent, &Self::CountFor<&Self::RPCCountCloseCallKill>);
    WhileEnabled(EnemyGetHitController::OnEnemyGotHitStatic, &Self::OnEnemyHit);
    WhileEnabled(BowController::OnArrowFire, &Self::CountArrowFired);
    WhileEnabled(WaveMatchController::OnGameFinished, &Self::SendStatsToMaster);
}

void GameOverStats::RPCCountAttacksIn(int playerID) {
    numbers.AttacksDodgedCount += IsLocalActor(playerID) ? 1 : 0;
}

void GameOverStats::RPCCountSniperShot(int playerID) {
    numbers.SniperShotCount += IsLocalActor(playerID) ? 1 : 0;
}

void GameOverStats::RPCCountCloseCallKill(int playerID) {
    numbers.CloseCallKillCount += IsLocalActor(playerID) ? 1 : 0;
}

void GameOverStats::PlayerGotHit(int playerID) {
    if (IsLocalActor(playerID) && IsMine()) {
        // Each axe thrown at the player was already counted as dodged, so a hit takes one back: 5
        // thrown and 2 hits leave 3.
        --numbers.AttacksDodgedCount;
    }
}

// The categories overlap. A magic hit of 40 on a flying boss adds 40 to the boss, magic and total
// damage, and 1 to the air hits.
void GameOverStats::OnEnemyHit(float /*fullHealth*/, Ref<EnemyInfo> enemy, const HitInfoAbstract& hit,
                               float damageDone) {
    // Hits are announced on the hitter's client alone, so they are the local player's.
    if (!IsMine()) {
        return;
    }
    if (enemy->IsFlying()) {
        ++numbers.AirUnitsHitCount;
    }
    if (enemy->IsBoss()) {
        numbers.TotalBossDmgDealt += damageDone;
    }
    if (hit.AbilityType != AbilityType::None) {
        numbers.TotalMagicDmgDealt += damageDone;
    }
    if (IsInsideMask(KillType::Arrow, hit.KillType)) {
        ++numbers.ArrowsHitCount;
    }
    numbers.TotalDmgDealt += damageDone;

    if (hit.IsHeadShot && hit.Distance > PlayerStatistics::longDistance) {
        // The count comes back to this object through its own CountFor subscription, so adding to
        // SniperShotCount here as well would count the shot twice.
        PlayerStatistics::SniperShotDetected(numbers.LocalPlayerGameObjectID);
    }
}

void GameOverStats::CountArrowFired(Ref<SceneObject> arrow) {
    // The fired arrow may belong to another player, so its view id is compared with this object's.
    if (IsMine() && arrow->Get<ProjectileElementsHolder>()->playerPhotonViewId == ViewId()) {
        ++numbers.ArrowsFiredCount;
    }
}

void GameOverStats::SendStatsToMaster() {
    // The exchange sets the flag and returns its old value, so the first call goes on and later
    // ones stop. The ownership test comes first and keeps the flag unset on other clients' copies.
    if (!IsMine() || std::exchange(castleDied, true)) {
        return;
    }
    if (Network::IsMaster()) {
        GameOverStatsCore::OnStatsReceived(numbers);
    } else {
        PassDataToMaster();
    }
}

// If the new master owns this object, the numbers are already here and are announced without a
// call.
void GameOverStats::AskForReport() {
    if (!IsMine()) {
        Call<&GameOverStats::RPCSendStatsRequestFromMaster>(Owner());
    } else if (castleDied) {
        GameOverStatsCore::OnStatsReceived(numbers);
    }
}

void GameOverStats::RPCSendStatsRequestFromMaster() {
    // One who has not reported yet will, when its match ends.
    if (IsMine() && castleDied) {
        PassDataToMaster();
    }
}

void GameOverStats::PassDataToMaster() {
    // The arguments must stay in the order of RPCPassDataToMaster's parameters. Two counts that
    // changed places would still compile.
    Call<&GameOverStats::RPCPassDataToMaster>(
        To::Master, numbers.LocalPlayerGameObjectID, numbers.LocalPlayerDisplayName, numbers.AttacksDodgedCount,
        numbers.SniperShotCount, numbers.ArrowsFiredCount, numbers.ArrowsHitCount, numbers.CloseCallKillCount,
        numbers.TotalMagicDmgDealt, numbers.TotalDmgDealt, numbers.TotalBossDmgDealt, numbers.AirUnitsHitCount);
}

void GameOverStats::RPCPassDataToMaster(Sender sender, int localPlayerOwnerID, std::string localPlayerDisplayName,
                                        int attacksDodgedCount, int sniperShotCount, int arrowsFiredCount,
                                        int arrowsHitCount, int closeCallKillCount, float totalMagicDmgDealt,
                                        float totalDmgDealt, float totalBossDmgDealt, int airUnitsHitCount) {
    // A report has to name its own sender: one that names player 3 but comes from player 4 is
    // dropped.
    if (localPlayerOwnerID != sender.actorNumber) {
        return;
    }
    // The whole record is replaced, so a repeated report does not add up. The values are matched
    // to the fields of GameOverStatsCore by position.
    numbers = {localPlayerOwnerID, std::move(localPlayerDisplayName),
               attacksDodgedCount, sniperShotCount,
               arrowsFiredCount,   arrowsHitCount,
               closeCallKillCount, totalMagicDmgDealt,
               totalDmgDealt,      totalBossDmgDealt,
               airUnitsHitCount};
    GameOverStatsCore::OnStatsReceived(numbers);
}

} // namespace Halvesk
