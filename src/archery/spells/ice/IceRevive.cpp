/*
 * Shows the effect on a struck player and, if that player is dead, asks the client that owns it to
 * do the respawn.
 */
#include "archery/spells/ice/IceRevive.h"

#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/death/PlayerDeathControllerWave.h"

namespace Halvesk {

void IceRevive::DeclareCalls(RemoteCalls<IceRevive>& calls) {
    // Open to anyone, because the call comes from whichever clients saw the hit.
    calls.Add<&IceRevive::RpcTryRevivePlayer>("RpcTryRevivePlayer", From::Anyone);
}

void IceRevive::Strike(const Collision& collision) {
    RevivePlayer(collision);
    DestroyAfterLifetime();
}

void IceRevive::RevivePlayer(const Collision& collision) {
    const Ref<PlayerController> player = collision.object->GetInParents<PlayerController>();
    if (!player) {
        return;
    }
    ShowAt(collision.FirstPoint().point);
    if (player->IsPlayerDead() && !player->IsMine()) {
        Call<&IceRevive::RpcTryRevivePlayer>(player->Owner());
    }
}

// Runs on the dead player's own client, where the local player is the one to revive. Without a
// wave death controller nothing happens.
void IceRevive::RpcTryRevivePlayer() {
    const Ref<PlayerControllerCore> player = PlayersManager::Instance()->LocalPlayer();
    if (!player) {
        return;
    }
    if (const auto death = player->playerDeathController.As<PlayerDeathControllerWave>()) {
        death->Respawn();
    }
}

} // namespace Halvesk
