/*
 * Carries out the engine's physics interface with the Bullet library. A collider's index picks
 * both its shape and its place in the broad phase, so it has to be defined before it is moved,
 * cast against or solved. Searches go to the broad phase, casts and sweeps to the shapes, and
 * simulated steps to the solver, which refers to those same shapes.
 */
#include "backends/bullet/BulletPhysics.h"

#include "backends/bullet/BulletBroadPhase.h"
#include "backends/bullet/BulletCasts.h"
#include "backends/bullet/BulletMath.h"
#include "backends/bullet/BulletMemory.h"
#include "backends/bullet/BulletSolver.h"

namespace Halvesk {
namespace {

class BulletPhysics final : public PhysicsBackend {
public:
    void Define(PlacedCollider& collider) override {
        while (shapes.size() <= collider.index) {
            shapes.emplace_back();
            places.emplace_back();
        }
        solver.Reserve(shapes.size());
        // The solver's objects point straight at the shape, so they have to let go of it before it
        // is rebuilt.
        solver.Forget(collider);
        shapes[collider.index].Define(collider);
        places[collider.index].collider = &collider;
    }

    void Move(const PlacedCollider& collider, const Bounds& reach) override {
        Place& place = places[collider.index];
        broadPhase.Move(place.leaf, *place.collider, reach);
    }

    void Remove(const PlacedCollider& collider) override {
        solver.Forget(collider);
        BulletBroadPhase::Remove(places[collider.index].leaf);
        shapes[collider.index].Clear();
    }

    void Prepare(const CollisionMesh& mesh) override { BulletShape::Prepare(mesh); }

    void FindNear(const Bounds& box, ColliderFilter filter, std::vector<PlacedCollider*>& found) override {
        broadPhase.FindNear(box, filter, found);
    }

    void FindAlong(const Vector3& origin, const Vector3& direction, float distance, ColliderFilter filter,
                   std::vector<PlacedCollider*>& found) override {
        broadPhase.FindAlong(origin, direction, distance, filter, found);
    }

    std::optional<Impact> CastRay(const Vector3& from, const Vector3& to, const PlacedCollider& target) override {
        return CastRayAgainst(ToBullet(from), ToBullet(to), shapes[target.index], ToBullet(target.pose));
    }

    std::optional<Impact> Sweep(const PlacedCollider& mover, const Pose& from, const Vector3& travel,
                                const PlacedCollider& target) override {
        // Only a sweep between two solids asks for the contact point of a deep overlap; a trigger
        // on either side does without.
        const bool areSolids = !mover.isTrigger && !target.isTrigger;
        return SweepAgainst({shapes[mover.index].Convex(), ToBullet(from), ToBullet(travel), areSolids},
                            shapes[target.index], ToBullet(target.pose));
    }

    bool TouchesSphere(const Vector3& center, float radius, const PlacedCollider& target) override {
        const btSphereShape sphere(radius);
        // A sweep with no travel serves as an overlap test, and only whether there is an impact
        // counts.
        return SweepAgainst({sphere, ToBullet(Pose{center}), {0, 0, 0}}, shapes[target.index], ToBullet(target.pose))
            .has_value();
    }

    void Solve(const Problem& problem, float seconds, std::vector<Touch>& touches) override {
        solver.Solve(problem, seconds, touches);
    }

private:
    struct Place {
        PlacedCollider* collider = nullptr;
        BulletBroadPhase::Leaf leaf;
    };

    // Both by the collider's index.
    BulletShapes shapes;
    std::vector<Place> places;
    BulletBroadPhase broadPhase;
    // Declared after the shapes that it refers to, and so destroyed before them.
    BulletSolver solver{shapes};
};

} // namespace

std::unique_ptr<PhysicsBackend> MakeBulletPhysics() {
    // Has to come before the backend is built, since its members may already allocate through the
    // library.
    RecycleBulletMemory();
    return std::make_unique<BulletPhysics>();
}

} // namespace Halvesk
