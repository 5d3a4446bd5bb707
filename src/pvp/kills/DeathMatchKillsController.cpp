/*
 * Counts deaths and hits and announces them to both players. An arrow hit runs KillPlayer, which
 * records the death locally, starts the victim's death and then calls the killer's client, where
 * RpcPlayerKill checks the report and adds the hit.
 */
#include "pvp/kills/DeathMatchKillsController.h"

#include "archery/arrow/ArrowPlayerHitController.h"
#include "platform/network/Network.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/death/PlayerDeathController.h"
#include "pvp/kills/DeathMatchFloatingTextManager.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

void DeathMatchKillsController::DeclareCalls(RemoteCalls<DeathMatchKillsController>& calls) {
    calls.Add<&DeathMatchKillsController::RpcPlayerKill>("RpcPlayerKill", From::Anyone);
}

void DeathMatchKillsController::Awake() {
    ArrowPlayerHitController::OnArrowHitPlayer.Add(this, &DeathMatchKillsController::KillPlayer);
}

void DeathMatchKillsController::KillPlayer(Ref<PlayerController> victim, Ref<PlayerController> killer) {
    // A direct call despite its name. It adds the death to the local player, so this handler
    // relies on running on the victim's own client.
    RpcPlayerDie(killer->Name(), killer->PlayerId());
    victim->PlayerDeathController()->Die(playerKillInfo);
    Call<&DeathMatchKillsController::RpcPlayerKill>(killer->Owner(), victim->Name(), victim->PlayerId());
}

void DeathMatchKillsController::RpcPlayerDie(const std::string& killerName, int killerColorIndex) {
    PlayerControllerCore& local = *PlayersManager::Instance()->LocalPlayer();
    local.SetDeaths(local.Deaths() + 1);
    deathMatchFloatingTextManager->AddColorToText("<color=red>" + LocalizedStringsCore::lbYouWereHitBy + "</color>\n",
                                                  killerColorIndex, killerName);
}

void DeathMatchKillsController::RpcPlayerKill(Sender sender, std::string victimName, int victimColorIndex) {
    // Only a victim tells of a kill, and only of his own death.
    const Ref<PlayerControllerCore> victim =
        PlayersManager::Instance()->GetPlayerControllerByActorNumber(sender.actorNumber);
    const Ref<PlayerControllerCore> local = PlayersManager::Instance()->LocalPlayer();
    // The sender's actor number decides who the victim is, and the colour index sent must match
    // his: a player with the id 2 who sends 3 is ignored. Hitting oneself brings no hit, as victim
    // and local are then the same.
    if (!victim || !local || victim == local || victim->PlayerId() == PlayerControllerCore::NoPlayerId ||
        victim->PlayerId() != victimColorIndex) {
        return;
    }
    local->SetHits(local->Hits() + 1);
    deathMatchFloatingTextManager->AddColorToText("<color=green>" + LocalizedStringsCore::lbYouHit + "</color>\n",
                                                  victimColorIndex, victimName);
}

} // namespace Halvesk
