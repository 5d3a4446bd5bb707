#pragma once

#include "platform/physics/world/ColliderSet.h"
#include "platform/physics/world/ContactBook.h"

namespace Halvesk {

/// Moves projectiles. After each callback it looks at the world afresh, so a trigger may switch on what lies inside it.
class Flights {
public:
    Flights(PhysicsBackend& backend, ColliderSet& colliders, ContactBook& contacts)
        : backend(backend), colliders(colliders), contacts(contacts) {}

    void Advance(MovingBody& projectile, float seconds);

private:
    /// One of the projectile's colliders, as it was when the step began.
    struct Part {
        PlacedCollider* collider;
        std::uint64_t serial;
        Pose pose;
        Bounds bounds;
    };
    struct Encounter {
        Touch touch;
        float fraction;
        /// The target's own motion in this step.
        Vector3 motion;
    };

    std::optional<Encounter> NextEncounter(const Vector3& travel);
    /// Tells both sides and says whether this is a new contact with a solid.
    bool Meet(MovingBody& projectile, Encounter& encounter, const Vector3& velocity);

    PhysicsBackend& backend;
    ColliderSet& colliders;
    ContactBook& contacts;
    std::vector<Part> parts;
    /// The serials of the pairs that this projectile has met in this step.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> met;
};

} // namespace Halvesk
