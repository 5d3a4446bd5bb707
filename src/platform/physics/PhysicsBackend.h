#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/physics/world/Records.h"

#include <optional>
#include <span>

namespace Halvesk {

/// Which colliders a search of the broad phase looks at.
struct ColliderFilter {
    LayerMask layers;
    bool solids = true;
    bool triggers = true;
};

/// Where something that travels along a line first touches a collider.
struct Impact {
    /// The share of the way; 0 if it touches from the start.
    float fraction = 0;
    /// On the collider that was hit.
    ContactPoint contact;
};

/// What a physics library does for the world: it finds, measures and solves. It never calls game code.
class PhysicsBackend {
public:
    virtual ~PhysicsBackend() = default;

    /// Takes a new collider, or one whose shape, layer or kind has changed. `Move` always follows.
    virtual void Define(PlacedCollider& collider) = 0;
    /// Takes a collider's pose. `reach` is the box in which searches are to find it.
    virtual void Move(const PlacedCollider& collider, const Bounds& reach) = 0;
    virtual void Remove(const PlacedCollider& collider) = 0;
    /// Works out now, on any thread, what the mesh's colliders will need, so that the first costs a frame nothing.
    /// No collider may use the mesh meanwhile.
    virtual void Prepare(const CollisionMesh& mesh) = 0;

    /// Both append the colliders that may touch the box or the ray; `direction` has length 1.
    virtual void FindNear(const Bounds& box, ColliderFilter filter, std::vector<PlacedCollider*>& found) = 0;
    virtual void FindAlong(const Vector3& origin, const Vector3& direction, float distance, ColliderFilter filter,
                           std::vector<PlacedCollider*>& found) = 0;

    /// Nothing for a ray that starts inside.
    virtual std::optional<Impact> CastRay(const Vector3& from, const Vector3& to, const PlacedCollider& target) = 0;
    /// Moves the shape of `mover`, without turning it, from `from` by `travel`, which may be zero.
    virtual std::optional<Impact> Sweep(const PlacedCollider& mover, const Pose& from, const Vector3& travel,
                                        const PlacedCollider& target) = 0;
    virtual bool TouchesSphere(const Vector3& center, float radius, const PlacedCollider& target) = 0;

    /// What one step simulates. Whatever was in the last one and is missing here has left.
    struct Problem {
        std::span<MovingBody* const> bodies;
        /// The solids near those bodies that contacts do not move.
        std::span<PlacedCollider* const> obstacles;
        std::span<const PlacedJoint> joints;
    };
    /// Advances the bodies' poses and velocities, and appends their contacts with points and impulses.
    virtual void Solve(const Problem& problem, float seconds, std::vector<Touch>& touches) = 0;
};

} // namespace Halvesk
