#pragma once

#include "archery/hits/HitInfo.h"
#include "enemies/identity/EnemyPoolType.h"
#include "platform/network/NetworkFixture.h"

namespace Halvesk {

class RoutePoint;
class SpawnController;
class WavesController;

/// A room on level ground, with the real pools, templates and spawners. The wave loop stands still, and one
/// road leads from the origin along Z, and one air route beside it.
class Battlefield : public NetworkFixture {
protected:
    static constexpr float RoadLength = 100;
    static constexpr float FlightHeight = 20;

    enum class Room { Offline, EnteredLater };

    explicit Battlefield(Room room = Room::Offline);

    /// Joins the room of the other players, or opens it for them.
    void EnterOnline();

    /// Sets out from the start of the road, or of another route.
    SceneObject& SendEnemy(EnemyPoolType type, RoutePoint* start = nullptr);
    /// By the local player.
    static void Hit(SceneObject& enemy, KillType kind, float damage, const Vector3& direction = Axis::Back);
    static float Health(const SceneObject& enemy);
    /// How far the object gets in that time.
    static float DistanceCovered(const SceneObject& mover, float seconds);

    Ref<RoutePoint> entrance;
    Ref<RoutePoint> airEntrance;
    Ref<SpawnController> spawnController;
    Ref<WavesController> waves;
};

} // namespace Halvesk
