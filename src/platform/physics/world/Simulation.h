#pragma once

#include "platform/physics/world/ColliderSet.h"

namespace Halvesk {

/// Puts to the backend's solver the bodies that bounce, their joints, and only those solids that lie near them.
class Simulation {
public:
    Simulation(PhysicsBackend& backend, ColliderSet& colliders) : backend(backend), colliders(colliders) {}

    void Add(Joint& joint) { joints.push_back({.serial = ++lastJointSerial, .joint = joint}); }
    void Remove(const Joint& joint);

    /// Appends the step's contacts, each pair of colliders once.
    void Step(std::span<MovingBody* const> moving, float seconds, std::vector<Touch>& touches);

private:
    void GatherJoints();
    void GatherObstacles(MovingBody& body, float seconds);
    void KeepFromTunnelling(MovingBody& body);
    Vector3 VelocityBefore(const PlacedCollider& collider) const;

    PhysicsBackend& backend;
    ColliderSet& colliders;
    std::vector<MovingBody*> bodies;
    std::vector<PlacedCollider*> obstacles;
    std::vector<PlacedJoint> joints;
    std::uint64_t lastJointSerial = 0;
};

} // namespace Halvesk
