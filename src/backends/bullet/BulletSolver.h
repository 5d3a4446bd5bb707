#pragma once

#include "backends/bullet/BulletBody.h"
#include "platform/physics/PhysicsBackend.h"

#include <list>

namespace Halvesk {

/// Keeps the library's world in line with each step's problem, and solves it.
class BulletSolver : private btOverlapFilterCallback {
public:
    explicit BulletSolver(BulletShapes& shapes);
    BulletSolver(const BulletSolver&) = delete;
    BulletSolver& operator=(const BulletSolver&) = delete;
    ~BulletSolver() override;

    void Solve(const PhysicsBackend::Problem& problem, float seconds, std::vector<Touch>& touches);
    /// Makes room for that many colliders. The obstacles then grow with the world's records, which are reused, and
    /// not whenever a record is first near a moving body: at each level load the records change hands.
    void Reserve(std::size_t colliderCount);
    /// Takes out whatever uses a collider's shape, which is about to change.
    void Forget(const PlacedCollider& collider);

private:
    struct Obstacle : BulletMember {
        btCollisionObject object;
    };
    struct Link {
        std::uint64_t serial = 0;
        std::uint64_t lastStep = 0;
        /// Stands in for a connected body that is not simulated.
        btRigidBody anchor{0, nullptr, nullptr};
        std::optional<btGeneric6DofSpring2Constraint> constraint;
    };

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;

    void Admit(const MovingBody& moving);
    void Admit(PlacedCollider& collider);
    void Admit(const PlacedJoint& joint);
    void Dismiss(BulletMember& member);
    template <class Predicate>
    void DismissLinksIf(Predicate predicate);
    void DismissAbsent();
    void CollectTouches(std::vector<Touch>& touches);

    BulletShapes& shapes;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadPhase, &solver, &configuration};

    /// By the index of their records.
    std::deque<BulletBody> bodies;
    std::deque<Obstacle> obstacles;
    /// For each collider, the member that it is part of.
    std::vector<BulletMember*> memberOfCollider;
    std::list<Link> links;
    std::uint64_t step = 0;
};

} // namespace Halvesk
