#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

enum class CollisionMode {
    /// Bounces, slides and comes to rest: debris, rocks, ragdolls. It does not fall through scenery, however fast.
    Discrete,
    /// A projectile. It flies an exact parabola and meets every solid and trigger on its path, in order, standing at
    /// the place of each during its callbacks. Nothing deflects or stops it but a callback that makes it kinematic;
    /// what stops it takes over its momentum.
    Swept
};

enum class ForceMode {
    /// Acts for one physics step.
    Force,
    Impulse,
    /// An impulse that ignores the mass.
    VelocityChange
};

/// Moves its object by gravity, forces and contacts, with the solid colliders on it and below it. Game code may set
/// the object's position or rotation at any time; the body carries on from there.
class RigidBody final : public Component {
public:
    /// `Kinematic` is for what game code moves: `hand.Add<RigidBody>(RigidBody::Kinematic)`.
    enum Kind { Dynamic, Kinematic };
    explicit RigidBody(Kind kind = Dynamic) : isKinematic(kind == Kinematic) {}

    float mass = 1;
    /// The share of the velocity and of the spin that is lost each second.
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.6f;
    float bounciness = 0;
    bool useGravity = true;
    bool freezeRotation = false;
    /// Moved by its transform alone, like a kinematic body, but it reports collisions with every solid that it
    /// touches, as long as it is not kinematic: a player's head that must notice walls.
    bool followsTransform = false;
    /// Shows the object between its last two steps, so that it moves smoothly at any frame rate.
    bool interpolates = true;
    CollisionMode collisionMode = CollisionMode::Discrete;
    /// In world space; the spin is in radians a second about its direction. Kept, but unused, while kinematic.
    Vector3 velocity{};
    Vector3 angularVelocity{};

    /// A kinematic body is moved by its transform alone. It pushes other bodies and sets off triggers, but has no
    /// collisions with scenery or other kinematic bodies.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    /// All in world space. A kinematic body ignores them.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAt(const Vector3& force, const Vector3& point, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, fading to nothing at `radius`; with radius 0 it does not fade.
    void AddExplosionForce(float force, const Vector3& origin, float radius = 0, ForceMode mode = ForceMode::Force);

    /// The middle of its solid colliders, in world space.
    Vector3 CenterOfMass() const;

private:
    friend class BodySet;

    void Enabled() override;
    void Disabled() override;

    bool isKinematic;
    /// Spin that is yet to be added, once the body's inertia is known.
    Vector3 angularImpulse{};
    /// Its entry in the physics world while it is active and not kinematic.
    struct MovingBody* moving = nullptr;
};

} // namespace Halvesk
