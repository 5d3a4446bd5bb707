/*
 * Answers game code's queries from the current physics world. The searches take candidates from
 * the collider set, which may include some that are not touched, and have the backend test them
 * exactly. The ray against a single collider makes no search, so it has to sync the set itself.
 * The layer functions edit the table of which layers meet, and keep it symmetric.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace Halvesk {
namespace {

/// No map is anywhere near this large.
constexpr float LongestRay = 5000;

ColliderFilter QueryFilter(LayerMask layers, Triggers triggers) {
    // Solids keep their default of true, so a query can leave out triggers but not solids.
    return {.layers = layers, .triggers = triggers == Triggers::Hit};
}

} // namespace

/// What the world keeps of a collider that is switched on.
struct ColliderPlacement {
    // Collider names this struct a friend, which is how the queries reach its private entry; null
    // while it is switched off.
    static PlacedCollider* Of(const Collider& collider) { return collider.placed; }
};

void Physics::Prepare(const CollisionMesh& mesh) {
    PhysicsWorld::Current().backend->Prepare(mesh);
}

std::optional<RayHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       LayerMask layers, Triggers triggers) {
    const Vector3 heading = Normalized(direction);
    // Without a heading there is no ray to cast, and numbers that are not finite are stopped
    // before they reach the backend.
    if (heading == Vector3{} || !IsFinite(origin) || !IsFinite(heading)) {
        return std::nullopt;
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    std::optional<RayHit> nearest;
    float reach = std::min(maxDistance, LongestRay);
    for (const PlacedCollider* target : world.colliders.Along(origin, heading, reach, QueryFilter(layers, triggers))) {
        // A ray that ends just behind its target keeps its precision.
        const float length = std::min(reach, Distance(origin, target->bounds.Center()) + Length(target->bounds.Size()));
        if (const std::optional<Impact> impact = world.backend->CastRay(origin, origin + heading * length, *target)) {
            // A hit shortens the reach for the targets after it, so a later hit is no farther and
            // may simply replace this one. If a ray of length 20 hits at fraction 0.25, the next
            // rays go 5 at most.
            reach = length * impact->fraction;
            nearest = RayHit{target->collider, impact->contact.point, impact->contact.normal, reach};
        }
    }
    return nearest;
}

std::optional<RayHit> Physics::Raycast(const Collider& target, const Vector3& origin, const Vector3& direction,
                                       float maxDistance) {
    const Vector3 heading = Normalized(direction);
    PlacedCollider* placed = ColliderPlacement::Of(target);
    if (!placed || heading == Vector3{} || !IsFinite(origin) || !IsFinite(heading)) {
        return std::nullopt;
    }
    PhysicsWorld& world = PhysicsWorld::Current();
    // The sync comes before the bounds are read, so that changes made earlier in the frame count.
    world.colliders.Sync(LayerMask::Of(placed->layer));
    if (!placed->isInBackend) {
        return std::nullopt;
    }
    // The distance to the box's center plus its diagonal takes the ray past the far side: 10 away
    // with a size of 3, 4, 0 gives 15.
    const float length =
        std::min({maxDistance, LongestRay, Distance(origin, placed->bounds.Center()) + Length(placed->bounds.Size())});
    if (const std::optional<Impact> impact = world.backend->CastRay(origin, origin + heading * length, *placed)) {
        return RayHit{placed->collider, impact->contact.point, impact->contact.normal, length * impact->fraction};
    }
    return std::nullopt;
}

std::span<Ref<Collider>> Physics::OverlapSphere(const Vector3& center, float radius, std::span<Ref<Collider>> buffer,
                                                LayerMask layers, Triggers triggers) {
    PhysicsWorld& world = PhysicsWorld::Current();
    std::size_t count = 0;
    for (const PlacedCollider* target :
         world.colliders.Near({center - radius, center + radius}, QueryFilter(layers, triggers))) {
        // The size test comes first, so a full buffer costs no further exact tests. What it then
        // holds follows the order of the search, not the distance.
        if (count < buffer.size() && world.backend->TouchesSphere(center, radius, *target)) {
            buffer[count++] = target->collider;
        }
    }
    return buffer.first(count);
}

void Physics::SetLayersMet(int layer, LayerMask others) {
    auto& layersMet = PhysicsWorld::Current().layersMet;
    const LayerMask own = LayerMask::Of(layer);
    for (int other = 0; other < LayerCount; ++other) {
        // Sets or clears this layer's bit in the other rows. For layer 3 with only 5 in the mask,
        // row 5 gains bit 3 and the rest lose it.
        layersMet[other] = others.Contains(other) ? layersMet[other] | own : layersMet[other] & ~own;
    }
    layersMet.at(layer) = others;
}

LayerMask Physics::LayersMet(int layer) {
    return PhysicsWorld::Current().layersMet.at(layer);
}

} // namespace Halvesk
