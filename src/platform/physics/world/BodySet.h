#pragma once

#include "platform/physics/world/Records.h"

#include <span>

namespace Halvesk {

/// How a body takes part in a step.
enum class Role {
    /// Kinematic, or no body at all.
    Passive,
    /// Follows its transform and notices solids.
    Feeler,
    Projectile,
    Simulated
};

/// The bodies that are not kinematic. Each has a pose of its own, which its object shows a little late and smoothly.
class BodySet {
public:
    /// Lets a body in or out, according to whether it is active and kinematic.
    void Refresh(RigidBody& body);

    static MovingBody* RecordOf(const RigidBody* body) { return body ? body->moving : nullptr; }
    static Role RoleOf(const RigidBody* body);

    /// Parents come before their children. Bodies that join during a step are appended.
    const std::vector<MovingBody*>& All() const { return bodies; }

    /// Takes over what game code has done, applies the drag, and puts each object where its body really is.
    void BeginStep(float seconds);
    /// Tells each body which of these colliders are its own.
    void Distribute(std::span<PlacedCollider* const> carried);
    /// Puts each object that share of the way through its last step.
    void Show(float fraction);

    static void AdoptOutsideMove(MovingBody& moving);
    static void PutObjectAt(MovingBody& moving, const Pose& pose);

private:
    static bool IsMovedByPhysics(const MovingBody& moving) { return moving.body && !moving.body->followsTransform; }
    void DropLeavers();
    void AdoptOutsideMoves();

    RecordPool<MovingBody> pool;
    std::vector<MovingBody*> bodies;
};

} // namespace Halvesk
