#pragma once

#include "platform/physics/PhysicsBackend.h"

namespace Halvesk {

/// The colliders that are switched on. Their objects report changes, and the backend hears of them only when a step
/// or a query needs that layer, so scenery at rest costs nothing.
class ColliderSet {
public:
    explicit ColliderSet(PhysicsBackend& backend) : backend(backend) {}

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMove(PlacedCollider& placed);
    /// For a change of shape, kind, layer or body.
    void NoteChange(PlacedCollider& placed);
    void NoteChangeBelow(const SceneObject& object);

    /// Brings the colliders of those layers up to date.
    void Sync(LayerMask layers);
    /// Syncs, then searches the broad phase. The result lasts until the next search.
    std::span<PlacedCollider* const> Near(const Bounds& box, ColliderFilter filter);
    std::span<PlacedCollider* const> Along(const Vector3& origin, const Vector3& direction, float distance,
                                           ColliderFilter filter);

    /// Those that belong to a body.
    std::span<PlacedCollider* const> Carried() const { return carried; }
    /// How far a collider has come since the last step; nothing for a jump.
    Vector3 MotionOf(const PlacedCollider& placed) const;
    void EndStep() { ++step; }

    /// Works out the shape, pose and bounds in the world.
    static void Measure(const Collider& collider, PlacedCollider& placed);

private:
    void Review(PlacedCollider& placed);
    void Place(PlacedCollider& placed);
    static void PrefetchAhead(std::span<PlacedCollider* const> list, std::size_t place);
    void SetCarried(PlacedCollider& placed, bool isCarried);

    PhysicsBackend& backend;
    RecordPool<PlacedCollider> pool;
    std::vector<PlacedCollider*> carried;
    std::vector<PlacedCollider*> changed;
    std::array<std::vector<PlacedCollider*>, LayerCount> moved;
    LayerMask layersWithMoves;
    std::vector<PlacedCollider*> found;
    std::uint64_t step = 1;
};

} // namespace Halvesk
