/*
 * Places the trigger spheres that mark where dragons attack and roar, and does nothing on a map
 * without dragons. The layout names platforms by number; PlatformAt turns a number into the
 * scene's own platform by comparing positions. Platforms and gate are looked up once, here, so any
 * added later would be missed.
 */
#include "content/scenes/WaveMapLayout.h"
#include "content/scenes/enemies/EnemyPieces.h"
#include "coop/gate/GateController.h"
#include "enemies/dragons/DragonControllers.h"
#include "foundation/layers/LayerType.h"
#include "platform/physics/Collider.h"
#include "player/teleport/TeleportCollider.h"

#include <limits>

namespace Halvesk {
namespace {

/// The scene's platform whose floor lies nearest the layout's.
Ref<TeleportCollider> PlatformAt(const std::vector<Ref<TeleportCollider>>& platforms, const Vector3& floor) {
    // Starting from infinity lets the first platform win at once; on a tie the earlier one stays.
    // Without any platforms the result is an empty reference.
    Ref<TeleportCollider> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<TeleportCollider>& platform : platforms) {
        const float distance = Length(platform->Object().Position() - floor);
        if (distance < best) {
            best = distance;
            nearest = platform;
        }
    }
    return nearest;
}

SceneObject& AddZone(SceneObject& root, std::string name, const Vector3& center, float radius) {
    SceneObject& zone = root.AddChild(std::move(name), center);
    // Only bodies meet it: the axes and arrows thrown through it fly on.
    zone.SetLayer(LayerType::transparentFx);
    zone.Add<Collider>(SphereShape{radius}).SetTrigger();
    return zone;
}

} // namespace

void AddDragonZones(Scene& scene, const WaveMapLayout& layout) {
    if (!layout.dragons) {
        return;
    }
    const DragonLayout& dragons = *layout.dragons;
    SceneObject& root = scene.Add("DragonZones");
    root.Add<DragonSpeedChanger>();
    // Platforms that are switched off count too, or a blast would be tied to the nearest active
    // one instead.
    const std::vector<Ref<TeleportCollider>> platforms = scene.FindAll<TeleportCollider>(Inactive::Include);
    for (const DragonFireZoneLayout& zoneLayout : dragons.fireZones) {
        auto& zone = AddZone(root, "PlatformZone", zoneLayout.center, zoneLayout.radius).Add<DragonAttackCollider>();
        for (const DragonBlastLayout& blast : zoneLayout.blasts) {
            // This reference holds until the next emplace_back, which may move the list, so the
            // target is filled within its own turn of the loop.
            DragonAttackTargetInfo& target = zone.attackTargetsInfo.emplace_back();
            target.damageDelay = blast.delay;
            for (const std::size_t number : blast.platforms) {
                // The number counts from 0 in the layout's list; at() throws if it lies beyond the
                // end.
                target.teleportColliders.push_back(PlatformAt(platforms, layout.platforms.at(number).floor.position));
            }
        }
        // Comes after the blasts are filled in, so that it finds the zone's complete list of
        // targets.
        zone.InitializeWaits();
    }
    AddZone(root, "CastleZone", dragons.castleZone, dragons.castleZoneRadius)
        .Add<DragonCastleAttackCollider>()
        .attackedCastleController = scene.Find<GateController>(Inactive::Include);
    for (const Vector3& place : dragons.roarZones) {
        AddZone(root, "RoarZone", place, 10).Add<RoarTag>();
    }
}

} // namespace Halvesk
