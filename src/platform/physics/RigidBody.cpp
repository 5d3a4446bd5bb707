/*
 * Turns forces and torques into changes of a body's velocity and spin. Linear pushes change the
 * velocity at once, while most torques gather as an angular impulse for later. Changes of state
 * are passed on to the world's body set, which keeps the list of moving bodies.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"

namespace Halvesk {
namespace {

// Brings the modes to one unit. With mass 2, a velocity change of 3 becomes an impulse of 6, which
// AddForce divides back into 3.
Vector3 AsImpulse(const Vector3& force, ForceMode mode, float mass) {
    switch (mode) {
    case ForceMode::Force: return force * Time::FixedStep;
    case ForceMode::VelocityChange: return force * mass;
    case ForceMode::Impulse: break;
    }
    return force;
}

} // namespace

void RigidBody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    PhysicsWorld::Current().bodies.Refresh(*this);
}

void RigidBody::AddForce(const Vector3& force, ForceMode mode) {
    if (!isKinematic) {
        velocity += AsImpulse(force, mode, mass) / mass;
    }
}

void RigidBody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic) {
        return;
    }
    if (mode == ForceMode::VelocityChange) {
        // A change of spin needs no inertia, so it does not have to wait.
        angularVelocity += torque;
    } else {
        angularImpulse += AsImpulse(torque, mode, mass);
    }
}

void RigidBody::AddForceAt(const Vector3& force, const Vector3& point, ForceMode mode) {
    if (!isKinematic) {
        AddForce(force, mode);
        // The arm starts at the center of mass, so a force whose line passes through it adds no
        // spin.
        angularImpulse += Cross(point - CenterOfMass(), AsImpulse(force, mode, mass));
    }
}

void RigidBody::AddExplosionForce(float force, const Vector3& origin, float radius, ForceMode mode) {
    const Vector3 away = CenterOfMass() - origin;
    // At half the radius half the force is left; the clamp keeps a body beyond it from being
    // pulled inwards.
    const float share = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
    AddForce(Normalized(away) * (force * share), mode);
}

Vector3 RigidBody::CenterOfMass() const {
    ColliderSet& colliders = PhysicsWorld::Current().colliders;
    colliders.Sync(LayerMask::All());
    Vector3 sum{};
    float count = 0;
    for (const PlacedCollider* collider : colliders.Carried()) {
        if (collider->body == this && !collider->isTrigger) {
            // The boxes' centers count equally, whatever their size.
            sum += collider->bounds.Center();
            ++count;
        }
    }
    return count > 0 ? sum / count : Object().Position();
}

void RigidBody::Enabled() {
    // Colliders below may have belonged to a body higher up, so they have to be looked at again.
    PhysicsWorld::Current().colliders.NoteChangeBelow(Object());
    PhysicsWorld::Current().bodies.Refresh(*this);
}

void RigidBody::Disabled() {
    PhysicsWorld::Current().bodies.Refresh(*this);
}

} // namespace Halvesk
