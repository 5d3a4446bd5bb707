/*
 * Builds the scene in which the enemy tests play and gives them short ways to send, hit and
 * measure an enemy. The constructor registers a builder for the scene, which runs when the level
 * is loaded and fills the references to routes, spawners and waves. Offline that happens at once;
 * otherwise those references stay empty until EnterOnline has run.
 */
#include "enemies/Battlefield.h"

#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/HealthStateController.h"
#include "content/CollisionMatrix.h"
#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/enemies/EnemyPieces.h"
#include "content/templates/NetworkedTemplates.h"
#include "coop/waves/WavesController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnController.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/layers/LayerType.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "foundation/pools/PrefabPoolController.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "player/PlayersManager.h"

namespace Halvesk {

Battlefield::Battlefield(Room room) {
    SetUpCollisionMatrix();
    GameInfoCore::HeadsetQualityType = HeadsetQualityType::HighQuality;

    Scenes::Register("Battlefield", [this](Scene& scene) {
        SceneObject& services = scene.Add("Services");
        services.Add<NetworkView>();
        services.Add<PhotonPrefabPool>().container = &NetworkedTemplates();
        services.Add<PhotonPoolElementDeparenter>();
        services.Add<PrefabPoolController>();
        services.Add<OnJoinSynchronizerController>();
        services.Add<PlayersManager>();
        waves = services.Add<WavesController>();
        // With the wave loop off, the enemies on the field are those that a test sends itself.
        waves->SetEnabled(false);

        SceneObject& ground = scene.Add("Ground", Axis::Down);
        ground.SetLayer(LayerType::terrain);
        // Two units high and centred one below the origin, the box has its top at height zero,
        // where the road's points lie.
        ground.Add<Collider>(BoxShape{{400, 2, 400}});

        // Three points, at 0, 50 and 100 along Z.
        const RoadLayout road{{Vector3{}, Axis::Forward * (RoadLength / 2), Axis::Forward * RoadLength}};
        entrance = AddRoutes(scene, {.roads = {road}}).front();
        // Beside the road, high enough for a flyer's fall to be seen.
        const RoadLayout flight{{Vector3{-30, FlightHeight, 0}, Vector3{-30, FlightHeight, RoadLength / 2},
                                 Vector3{-30, FlightHeight, RoadLength}}};
        airEntrance = AddAirRoutes(scene, {.airRoutes = {flight}}).front();
        spawnController = AddSiegeSpawners(scene, {entrance}, {airEntrance});
    });
    if (room == Room::Offline) {
        Network::SetOffline(true);
        Network::CreateRoom("Camp");
        Network::LoadLevel("Battlefield");
        Settle();
    }
}

void Battlefield::EnterOnline() {
    EnterCamp();
    Network::LoadLevel("Battlefield");
    Settle();
    // This comes after the level is loaded, because the synchronizer is one of the scene's
    // services. It is told by hand that the game is synchronized.
    OnJoinSynchronizerController::Instance()->SetIsGameSynchronized(true);
}

SceneObject& Battlefield::SendEnemy(EnemyPoolType type, RoutePoint* start) {
    // Without a start the enemy sets out from the road's first point. The first spawner must be
    // one that takes a route point.
    const auto spawner = spawnController->EnemySpawners.front().As<RandomRouteSpawner>();
    return *spawner->InstantiateEnemy(start ? *start : *entrance, type);
}

void Battlefield::Hit(SceneObject& enemy, KillType kind, float damage, const Vector3& direction) {
    // The hit goes through the enemy's own hit controller, with the local player as hitter, so
    // reactions and the credit for a kill follow as in play.
    ArrowHitInfo hit;
    hit.KillType = kind;
    hit.Damage = damage;
    hit.HitDirection = direction;
    hit.Hitter = Network::LocalPlayer();
    enemy.Get<EnemyGetHitController>()->GetHit(hit);
}

float Battlefield::Health(const SceneObject& enemy) {
    return enemy.Get<HealthStateController>()->CurrentHealthPoints();
}

float Battlefield::DistanceCovered(const SceneObject& mover, float seconds) {
    const Vector3 start = mover.Position();
    Step(seconds);
    // Measured straight from start to end, so a bend in the way makes it less than the path
    // travelled.
    return Distance(start, mover.Position());
}

} // namespace Halvesk
