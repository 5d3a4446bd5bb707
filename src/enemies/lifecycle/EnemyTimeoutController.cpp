/*
 * Counts an enemy's time and has the master destroy it past the limit. A map limit of 60 with 5
 * added gives 65 seconds.
 */
#include "enemies/lifecycle/EnemyTimeoutController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Maps.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"

namespace Halvesk {

void EnemyTimeoutController::Enabled() {
    const Maps* maps = GameInfoCore::Maps;
    const Map* map = maps ? maps->GetMapObjectBasedOnGivenMapName(Scenes::Active().Name()) : nullptr;
    timeToDestroy = map ? map->EnemiesTimeToDestroy + additionalTimeToDestroy : Infinity;
}

void EnemyTimeoutController::Update() {
    // Clients other than the master count too, so one that takes over already has a time to judge
    // by.
    currentTime += Time::Delta();
    if (currentTime > timeToDestroy && Network::IsMaster()) {
        Network::Destroy(Object());
    }
}

} // namespace Halvesk
