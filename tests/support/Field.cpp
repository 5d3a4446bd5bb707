/*
 * Lets a test empty the field of the running wave match and then place enemies on the middle road
 * itself.
 */
#include "support/Field.h"

#include "enemies/identity/EnemyInfo.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnController.h"
#include "platform/network/Network.h"

#include <algorithm>

namespace Halvesk {

RandomRouteSpawner& FirstSpawner() {
    return *SpawnController::Instance()->EnemySpawners[0].As<RandomRouteSpawner>();
}

void ClearField() {
    // Pausing comes first, so that the spawners do not refill the field.
    SpawnController::Instance()->PauseSpawningEnemies();
    for (const Ref<EnemyInfo>& enemy : Scenes::FindAll<EnemyInfo>()) {
        Network::Destroy(enemy->Object());
    }
}

SceneObject& SendDownTheMiddle(EnemyPoolType type, float fromGate) {
    const auto distance = [fromGate](const Ref<RoutePoint>& point) {
        return Distance(point->Object().Position(), Axis::Forward * fromGate);
    };
    // Takes the route point nearest to the spot fromGate along the forward axis from the origin.
    // For 50, a point at 57 beats one at 40. There must be at least one route point.
    return *FirstSpawner().InstantiateEnemy(*std::ranges::min(RoutePoint::AllRoutePoints(), {}, distance), type);
}

} // namespace Halvesk
