/*
 * Gathers changes to colliders and passes them to the backend in batches. Add, NoteMove and
 * NoteChange only set a flag and queue the record; Sync later works off the queues, with Review
 * rebuilding a record from its collider and Place updating its pose and bounds. Near and Along
 * sync the layers they search first, so they see changes made just before. The flags, not the
 * queues, decide whether work is due, and records keep their address, so a stale queue entry does
 * no harm.
 */
#include "platform/physics/world/ColliderSet.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/ComponentCast.h"
#include "platform/system/Prefetch.h"

#include <bit>
#include <utility>

namespace Halvesk {
namespace {

/// A collider that comes further than this in one step was put there; it did not pass through what lies between.
constexpr float LongestMotion = 3;
// Keeps a flattened object's shape from losing a dimension altogether.
constexpr float SmallestScale = 0.0001f;

// Spheres and capsules stay round under uneven scale by taking the larger factor. A capsule along
// Y with radius 0.5 and height 2, scaled by (3, 1, 1), gets radius 1.5; its height of 2 is then
// raised to 3, so that the two caps still fit. A mesh is returned unscaled.
Shape ScaledShape(const Shape& shape, const Vector3& scale) {
    const Vector3 factor = glm::abs(scale);
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        return BoxShape{glm::abs(box->size) * factor};
    }
    if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        return SphereShape{sphere->radius * std::max({factor.x, factor.y, factor.z})};
    }
    if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        const int along = static_cast<int>(capsule->axis);
        const float radius = capsule->radius * std::max(factor[(along + 1) % 3], factor[(along + 2) % 3]);
        return CapsuleShape{radius, std::max(capsule->height * factor[along], 2 * radius), capsule->axis};
    }
    return shape;
}

Bounds LocalBoundsOf(const Shape& scaled, const Vector3& scale) {
    Vector3 half{};
    if (const auto* box = std::get_if<BoxShape>(&scaled)) {
        half = box->size / 2;
    } else if (const auto* sphere = std::get_if<SphereShape>(&scaled)) {
        half = Vector3{sphere->radius};
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&scaled)) {
        half = Vector3{capsule->radius};
        half[static_cast<int>(capsule->axis)] = capsule->height / 2;
    } else if (const auto& mesh = std::get<MeshShape>(scaled).mesh; mesh && !mesh->vertices.empty()) {
        Bounds bounds;
        for (const Vector3& vertex : mesh->vertices) {
            // The signed scale is used here, so a mirrored mesh gets its box on the mirrored side.
            // A mesh without vertices falls through to a box of no size.
            bounds.Include(vertex * scale);
        }
        return bounds;
    }
    return {-half, half};
}

/// Never zero, but negative where the object is mirrored.
Vector3 UsableScale(Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        scale[axis] = Sign(scale[axis]) * std::max(std::abs(scale[axis]), SmallestScale);
    }
    return scale;
}

void MeasurePose(const Collider& collider, PlacedCollider& placed) {
    placed.pose = {collider.Object().TransformPoint(collider.Center()), collider.Object().Rotation()};
    Vector3 half = placed.localBounds.Size() / 2;
    if (!std::holds_alternative<SphereShape>(placed.shape)) {
        const glm::mat3 axes = glm::mat3_cast(placed.pose.rotation);
        // Gives the world box around the turned local box. With half extents (2, 1, 1) and a
        // quarter turn about Z, the X axis points along Y and the result is (1, 2, 1). A sphere
        // skips this, since turning does not change its extent.
        half = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    }
    const Vector3 center = placed.pose.TransformPoint(placed.localBounds.Center());
    placed.bounds = {center - half, center + half};
}

} // namespace

void ColliderSet::Measure(const Collider& collider, PlacedCollider& placed) {
    placed.scale = UsableScale(collider.Object().Scale());
    placed.shape = ScaledShape(collider.GetShape(), placed.scale);
    // The order matters: the bounds need the scaled shape, and MeasurePose needs the local bounds.
    placed.localBounds = LocalBoundsOf(placed.shape, placed.scale);
    MeasurePose(collider, placed);
}

void ColliderSet::Add(Collider& collider) {
    PlacedCollider& placed = pool.Take();
    placed.collider = &collider;
    collider.placed = &placed;
    NoteChange(placed);
}

void ColliderSet::Remove(Collider& collider) {
    PlacedCollider& placed = *std::exchange(collider.placed, nullptr);
    // A collider removed before its first Sync has not been defined in the backend.
    if (std::exchange(placed.isInBackend, false)) {
        backend.Remove(placed);
    }
    SetCarried(placed, false);
    placed.collider = nullptr;
    placed.shape = {};
    // The queues may still hold this record. Clearing both flags makes Sync pass over it, and if
    // the record is reused and queued again, the first visit clears the flag for the second.
    placed.hasMoved = false;
    placed.needsReview = false;
    pool.Give(placed);
}

void ColliderSet::NoteMove(PlacedCollider& placed) {
    if (!std::exchange(placed.hasMoved, true)) {
        // Queued under the layer of the last review. If the layer has changed since, Review places
        // the record and clears the flag before this queue is read.
        moved[placed.layer].push_back(&placed);
        layersWithMoves = layersWithMoves | LayerMask::Of(placed.layer);
    }
}

void ColliderSet::NoteChange(PlacedCollider& placed) {
    if (!std::exchange(placed.needsReview, true)) {
        changed.push_back(&placed);
    }
}

void ColliderSet::NoteChangeBelow(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (const auto* collider = ComponentCast<const Collider>(*component); collider && collider->placed) {
            NoteChange(*collider->placed);
        }
    }
    // A collider belongs to the nearest body above it, so what lies below another body is that body's. A ragdoll's
    // bodies are each other's parents, and each of them is told when the figure wakes.
    for (const SceneObject* child : object.Children()) {
        if (!child->Get<RigidBody>()) {
            NoteChangeBelow(*child);
        }
    }
}

void ColliderSet::Sync(LayerMask layers) {
    // Changes are reviewed whatever layers were asked for, because the layer itself may be what
    // changed.
    for (PlacedCollider* placed : changed) {
        if (std::exchange(placed->needsReview, false)) {
            Review(*placed);
        }
    }
    changed.clear();

    // Visits the set bits from the lowest up: for binary 1010 it takes layer 1, then layer 3.
    // Moves in other layers stay queued.
    for (std::uint32_t due = (layersWithMoves & layers).bits; due != 0; due &= due - 1) {
        std::vector<PlacedCollider*>& list = moved[std::countr_zero(due)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            PrefetchAhead(list, i);
            if (list[i]->hasMoved) {
                Place(*list[i]);
            }
        }
        list.clear();
    }
    layersWithMoves = layersWithMoves & ~layers;
}

std::span<PlacedCollider* const> ColliderSet::Near(const Bounds& box, ColliderFilter filter) {
    Sync(filter.layers);
    // Both searches share this buffer, so a span from an earlier one must not be used after this.
    found.clear();
    backend.FindNear(box, filter, found);
    return found;
}

std::span<PlacedCollider* const> ColliderSet::Along(const Vector3& origin, const Vector3& direction, float distance,
                                                    ColliderFilter filter) {
    Sync(filter.layers);
    found.clear();
    backend.FindAlong(origin, direction, distance, filter, found);
    return found;
}

Vector3 ColliderSet::MotionOf(const PlacedCollider& placed) const {
    const Vector3 motion = placed.pose.position - placed.stepStart;
    // A record not placed in the current step has an old `stepStart`, so its motion counts as
    // none. A move of 2.9 is reported, one of 3 is taken for a jump.
    return placed.movedInStep == step && SquaredLength(motion) < LongestMotion * LongestMotion ? motion : Vector3{};
}

void ColliderSet::Review(PlacedCollider& placed) {
    const Collider& collider = *placed.collider;
    placed.body = collider.Object().GetInParents<RigidBody>();
    placed.layer = collider.Object().Layer();
    placed.isTrigger = collider.IsTrigger();
    SetCarried(placed, placed.body != nullptr);
    Measure(collider, placed);
    backend.Define(placed);
    placed.isInBackend = true;
    // Steps count from 1, so 0 makes Place take the freshly measured position as the start. A
    // collider just switched on or changed thus has no motion from where its record was before.
    placed.movedInStep = 0;
    Place(placed);
}

void ColliderSet::PrefetchAhead(std::span<PlacedCollider* const> list, std::size_t place) {
    // A crowd's colliders are more than the cache keeps between frames: a record, its collider and the collider's
    // object are asked for in three steps, each one record before the next.
    const auto recordAt = [&](std::size_t at) { return at < list.size() ? list[at] : nullptr; };
    Prefetch(recordAt(place + 3), sizeof(PlacedCollider));
    if (const PlacedCollider* placed = recordAt(place + 2)) {
        Prefetch(placed->collider);
    }
    // A record freed since its move has no collider.
    if (const PlacedCollider* placed = recordAt(place + 1); placed && placed->hasMoved && placed->collider) {
        placed->collider->Object().PrefetchPlacement();
    }
}

void ColliderSet::Place(PlacedCollider& placed) {
    placed.hasMoved = false;
    // Only the first placement in a step records the start, and it must do so before the pose is
    // measured again. Later moves in that step then add up.
    if (std::exchange(placed.movedInStep, step) != step) {
        placed.stepStart = placed.pose.position;
    }
    // With the same scale the shape still holds, so the backend needs only a move and not a new
    // definition.
    if (UsableScale(placed.collider->Object().Scale()) == placed.scale) {
        MeasurePose(*placed.collider, placed);
    } else {
        Measure(*placed.collider, placed);
        backend.Define(placed);
    }
    // Stretches the box back over the way it came. After a move of 2 along X, `min.x` is lowered
    // by 2 and `max.x` stays, so a search also finds a collider that crossed its path during the
    // step.
    const Vector3 back = -MotionOf(placed);
    backend.Move(placed, {placed.bounds.min + glm::min(back, 0.0f), placed.bounds.max + glm::max(back, 0.0f)});
}

void ColliderSet::SetCarried(PlacedCollider& placed, bool isCarried) {
    if (isCarried && placed.placeAmongCarried < 0) {
        placed.placeAmongCarried = static_cast<int>(carried.size());
        carried.push_back(&placed);
    } else if (!isCarried && placed.placeAmongCarried >= 0) {
        // Fills the gap with the last entry, so removal needs no search. The -1 is written last
        // because the record may itself be the last entry.
        carried[placed.placeAmongCarried] = carried.back();
        carried.back()->placeAmongCarried = placed.placeAmongCarried;
        carried.pop_back();
        placed.placeAmongCarried = -1;
    }
}

} // namespace Halvesk
