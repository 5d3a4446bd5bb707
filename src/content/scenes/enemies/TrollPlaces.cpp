#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/enemies/EnemyPieces.h"
#include "enemies/giants/GiantTrollStateController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/trolls/TrollAttackController.h"
#include "foundation/layers/LayerType.h"
#include "platform/physics/Collider.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportsManager.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// A troll keeps this far from the platform that it smashes, so that its blow comes from the road.
constexpr float NearestAttackDistance = 6;

Vector3 MiddleOf(const RoutePoint& point) {
    return point.GetActualRoutePosition(0.5f);
}

float FlatDistance(const Vector3& a, const Vector3& b) {
    return Length(Flat(b - a));
}

/// The point of the roads that is nearest the platform, yet not under it.
Ref<RoutePoint> NearestRoutePoint(const std::vector<Ref<RoutePoint>>& points, const Vector3& platform) {
    Ref<RoutePoint> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<RoutePoint>& point : points) {
        const float distance = FlatDistance(MiddleOf(*point), platform);
        if (distance >= NearestAttackDistance && distance < best && !point->allNextRoutePoints.empty()) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

/// Beside the platform that a road passes closest: where a troll stops, what it faces and whom it smashes.
void AddAttackPlace(SceneObject& root, const std::vector<Ref<RoutePoint>>& points, const TeleportsManager& platforms) {
    Ref<TeleportCollider> target;
    Ref<RoutePoint> standing;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<TeleportCollider>& platform : platforms.Teleports()) {
        const Vector3 floor = platform->Object().Position();
        const Ref<RoutePoint> point = NearestRoutePoint(points, floor);
        if (point && FlatDistance(MiddleOf(*point), floor) < best) {
            best = FlatDistance(MiddleOf(*point), floor);
            target = platform;
            standing = point;
        }
    }
    if (!target) {
        return;
    }
    SceneObject& object = root.AddChild("TrollAttackPlace", MiddleOf(*standing));
    auto& place = object.Add<TrollAttackPlaceInfo>();
    place.standingRoutePoint = standing;
    place.targetPlatform = target;
    place.targetPoint = object.AddChild("Target");
    place.targetPoint->SetPosition(target->Object().Position());
}

/// A trigger across the road at the point `share` of the way along it.
SceneObject& AddRoadTrigger(SceneObject& root, std::string name, const RoadLayout& road, float share) {
    const std::size_t index = std::min(road.points.size() - 2, static_cast<std::size_t>(share * road.points.size()));
    const Vector3 from = road.points[index];
    const Vector3 to = road.points[index + 1];
    SceneObject& trigger =
        root.AddChild(std::move(name), (from + to) / 2 + Axis::Up * 2, LookRotation(Flat(to - from)));
    // Only the bodies of those walking the road enter it: an axe thrown over it flies on.
    trigger.SetLayer(LayerType::transparentFx);
    trigger.Add<Collider>(BoxShape{{9, 4, 3}}).SetTrigger();
    return trigger;
}

} // namespace

void AddTrollPlaces(Scene& scene, const WaveMapLayout& layout) {
    const Ref<TeleportsManager> platforms = scene.Find<TeleportsManager>(Inactive::Include);
    const std::vector<Ref<RoutePoint>> points = scene.FindAll<RoutePoint>(Inactive::Include);
    SceneObject& root = scene.Add("TrollPlaces");
    if (platforms) {
        AddAttackPlace(root, points, *platforms);
    }
    for (const RoadLayout& road : layout.roads) {
        if (road.isFlank || road.points.size() < 2) {
            continue;
        }
        // A troll roars as it sets out; a giant stops once a third of the way along, and again near the gate. The
        // crowd of other enemies walks through these untold: each of their bones would otherwise be tried against
        // them in every step. What they serve is a troll's own trigger, on its root.
        SceneObject& shout = AddRoadTrigger(root, "TrollShoutTrigger", road, 0.15f);
        shout.tag = TrollShoutTriggerer::trollShoutTriggerTag;
        shout.Get<Collider>()->SetAdmission(
            [](const Collider& visitor) { return visitor.IsTrigger() && visitor.Get<TrollShoutTriggerer>(); });
        for (const float share : {0.35f, 0.7f}) {
            SceneObject& zone = AddRoadTrigger(root, "ThrowZone", road, share);
            zone.Add<ThrowRockTrigger>();
            zone.Get<Collider>()->SetAdmission([](const Collider& visitor) {
                return visitor.IsTrigger() && visitor.Get<GiantTrollStateController>();
            });
        }
    }
}

} // namespace Halvesk
