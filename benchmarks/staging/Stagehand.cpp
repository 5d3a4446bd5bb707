/*
 * Brings enemies and arrows into the match by way of the game's own spawners, pool and fire event.
 * For an enemy, the spawner's chooser picks the area and the spawner then makes it there; for an
 * arrow, the launch velocity is worked out from the target and the time of flight.
 */
#include "staging/Stagehand.h"

#include "archery/arrow/ArrowFlyController.h"
#include "archery/arrow/ArrowTeleportController.h"
#include "archery/bow/BowController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/ISpawnAreaChooser.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnController.h"
#include "foundation/pools/PoolNames.h"
#include "platform/network/Network.h"
#include "platform/physics/Physics.h"
#include "platform/rendering/Camera.h"

namespace Halvesk {

SceneObject& SendEnemy(EnemyPoolType type) {
    // The first spawner in the list must be a RandomRouteSpawner.
    const auto spawner = SpawnController::Instance()->EnemySpawners.front().As<RandomRouteSpawner>();
    return *spawner->InstantiateEnemy(*spawner->spawnAreaChooser->ChooseSpawnArea(), type);
}

Ref<SceneObject> SendFlyer(EnemyPoolType type) {
    // Spawners of other kinds give null in the cast and are passed over.
    for (const auto& each : SpawnController::Instance()->EnemySpawners) {
        if (const Ref<RandomRouteSpawner> spawner = each.As<RandomRouteSpawner>();
            spawner && spawner->Object().name == "Flyers") {
            return spawner->InstantiateEnemy(*spawner->spawnAreaChooser->ChooseSpawnArea(), type);
        }
    }
    return nullptr;
}

ArrowFlyController& LobArrow(const Vector3& target, float seconds) {
    const Vector3 eye = Camera::Main()->Object().Position();
    const Vector3 start = eye + Axis::Up + Normalized(Flat(target - eye)) * 2;
    // Solves target = start + v * t + g * t * t / 2 for v. With a gravity of 10 downwards, a level
    // target 20 away and 2 seconds, that is 10 forwards and 10 upwards.
    const Vector3 velocity = (target - start) / seconds - Physics::Gravity * (seconds / 2);

    SceneObject& arrow = *Network::Instantiate(PoolNames::arrowPoolName);
    arrow.SetPose({start, FromToRotation(Axis::Right, velocity)});
    ArrowFlyController& flight = *arrow.Get<ArrowFlyController>();
    flight.ShootArrow(velocity);
    flight.arrowTeleportController->IsTeleporting = false;
    // Told last, so that listeners get an arrow that already has its pose and velocity.
    BowController::TriggerOnArrowFireEvent(arrow);
    return flight;
}

} // namespace Halvesk
