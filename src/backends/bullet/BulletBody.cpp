/*
 * Turns the record of a moving object into a compound rigid body for the solver, and carries state
 * both ways. Fits tells whether the built body still matches the record; if not, Clear has to come
 * before the next Build, which only adds parts. Read goes before a solver step and Write after it.
 * Both shift the pose by center, which Build works out.
 */
#include "backends/bullet/BulletBody.h"

#include "backends/bullet/BulletMath.h"
#include "platform/physics/Physics.h"

namespace Halvesk {
namespace {

/// A collider may shift this far on its body before that is built anew.
constexpr float OffsetTolerance = 0.02f;
constexpr float SleepingSpeed = 0.12f;
constexpr float SmallestMass = 0.0001f;
/// For each unit of mass. It keeps splinters from spinning wildly.
constexpr float SmallestInertia = 0.005f;

btTransform OffsetOf(const PlacedCollider& collider, const MovingBody& moving) {
    return ToBullet(moving.pose).inverseTimes(ToBullet(collider.pose));
}

// Two rows of a rotation settle the third, so the last needs no test. For a turn, the tolerance of
// 0.02 comes to about one degree.
bool AreAlike(const btTransform& a, const btTransform& b) {
    const auto isNear = [](const btVector3& u, const btVector3& v) { return u.distance(v) < OffsetTolerance; };
    return isNear(a.getOrigin(), b.getOrigin()) && isNear(a.getBasis()[0], b.getBasis()[0]) &&
           isNear(a.getBasis()[1], b.getBasis()[1]);
}

} // namespace

// The colliders must also match in number and order. A body that was never built, or was cleared,
// fits nothing.
bool BulletBody::Fits(const MovingBody& moving, const BulletShapes& shapes) const {
    const auto isSame = [&](const Part& part, const PlacedCollider* collider) {
        return part.collider == collider && part.revision == shapes[collider->index].Revision() &&
               AreAlike(part.offset, OffsetOf(*collider, moving));
    };
    return rigid && serial == moving.serial && joinedTo == moving.joinedTo &&
           std::ranges::equal(parts, moving.colliders, isSame);
}

void BulletBody::Build(const MovingBody& moving, BulletShapes& shapes) {
    serial = moving.serial;
    body = moving.body;
    joinedTo = moving.joinedTo;
    isSimulated = true;

    // The plain mean of the colliders' box centres, whatever their sizes: boxes centred at 0 and 4
    // give 2. The shapes are added in a second loop because their places depend on the finished
    // mean.
    center = {};
    for (PlacedCollider* collider : moving.colliders) {
        const Part& part =
            parts.emplace_back(Part{collider, shapes[collider->index].Revision(), OffsetOf(*collider, moving)});
        center += FromBullet(part.offset * ToBullet(collider->localBounds.Center())) /
                  static_cast<float>(moving.colliders.size());
    }
    for (const Part& part : parts) {
        compound.addChildShape(AboutCenter(FromBullet(part.offset)), &shapes[part.collider->index].Convex());
    }

    // Mass and inertia are placeholders until Read sets the real ones.
    rigid.emplace(1.0f, nullptr, &compound, btVector3(1, 1, 1));
    // The cast matters: the pointer passes through void*, and BulletMember::Of casts it back to
    // exactly this type.
    rigid->setUserPointer(static_cast<BulletMember*>(this));
    // Otherwise the world would put its own gravity on the body when it is added, over the one
    // that Read sets.
    rigid->setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid->setSleepingThresholds(SleepingSpeed, SleepingSpeed);
    rigid->setCenterOfMassTransform(ToBullet(moving.pose * Pose{center}));
}

void BulletBody::Clear() {
    // The rigid body points to the compound, so it goes first.
    rigid.reset();
    parts.clear();
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
    // The compound's box grows with each child added but doesn't shrink when one is removed by
    // index.
    compound.recalculateLocalAabb();
}

void BulletBody::Read(const MovingBody& moving) {
    const RigidBody& settings = *moving.body;
    const btVector3 gravity = ToBullet(settings.useGravity ? Physics::Gravity : Vector3{});
    const bool isPushed = Length(settings.velocity) > 0 || Length(settings.angularVelocity) > 0 ||
                          Length(moving.angularImpulse) > 0 || gravity != rigid->getGravity();
    // A body that is pushed but awake isn't activated again, since that restarts its countdown to
    // sleep and a slowly creeping body would never rest.
    if (moving.isDisturbed || (isPushed && !rigid->isActive())) {
        rigid->activate();
    }

    const float mass = std::max(settings.mass, SmallestMass);
    btVector3 inertia(0, 0, 0);
    // Worked out for a mass of 1, so that the floor holds per unit: at mass 2, no axis gets less
    // than 0.01. Zero inertia, for frozen rotation, means to the library that nothing can turn the
    // body.
    compound.calculateLocalInertia(1, inertia);
    inertia.setMax({SmallestInertia, SmallestInertia, SmallestInertia});
    rigid->setMassProps(mass, settings.freezeRotation ? btVector3(0, 0, 0) : inertia * mass);
    // Comes after the mass, because this call also refreshes the inertia in world space. The
    // torque impulse below needs that, and must follow the angular velocity, which would overwrite
    // it.
    rigid->setCenterOfMassTransform(ToBullet(moving.pose * Pose{center}));
    rigid->setGravity(gravity);
    rigid->setFriction(settings.friction);
    rigid->setRestitution(settings.bounciness);
    rigid->setLinearVelocity(ToBullet(settings.velocity));
    rigid->setAngularVelocity(ToBullet(settings.angularVelocity));
    rigid->applyTorqueImpulse(ToBullet(moving.angularImpulse));
}

void BulletBody::Write(MovingBody& moving) const {
    // A sleeping body hasn't moved, so its pose is spared the rounding of the way through the
    // centre and back.
    if (rigid->isActive()) {
        moving.pose = FromBullet(rigid->getCenterOfMassTransform()) * Pose{-center};
    }
    moving.body->velocity = FromBullet(rigid->getLinearVelocity());
    moving.body->angularVelocity = FromBullet(rigid->getAngularVelocity());
}

btTransform BulletBody::AboutCenter(const Pose& pose) const {
    return ToBullet(Pose{pose.position - center, pose.rotation});
}

} // namespace Halvesk
