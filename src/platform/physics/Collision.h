#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"

#include <array>
#include <cstddef>
#include <span>

namespace Halvesk {

class Collider;
class RigidBody;
class SceneObject;

/// A place where two colliders touch, in world space.
struct ContactPoint {
    Vector3 point;
    /// Points out of the other collider, towards the one that is told of the contact.
    Vector3 normal;
};

/// A contact between two solid colliders, as one of them sees it. It may be copied and kept.
struct Collision {
    /// The other collider, its object, and the body that it belongs to (empty for scenery).
    Ref<Collider> collider;
    Ref<SceneObject> object;
    Ref<RigidBody> body;
    /// The collider on the side that is told.
    Ref<Collider> ownCollider;
    /// The other's velocity minus one's own, from before the impact.
    Vector3 relativeVelocity{};
    /// The impulse that the contact gave to the side that is told.
    Vector3 impulse{};

    /// At least one, except when a contact ends.
    std::span<const ContactPoint> Points() const { return {points.data(), pointCount}; }
    const ContactPoint& FirstPoint() const { return points[0]; }
    const ContactPoint& LastPoint() const { return points[pointCount > 0 ? pointCount - 1 : 0]; }

    std::array<ContactPoint, 4> points{};
    std::size_t pointCount = 0;
};

} // namespace Halvesk
