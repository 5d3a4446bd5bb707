/*
 * Keeps a physics pose for bodies that are active and not kinematic, and reconciles it with the
 * pose their objects have in the scene. Refresh lists a record or marks it as left. BeginStep and
 * Show first drop the leavers, then adopt poses that differ from those last shown, and only then
 * write poses back through PutObjectAt. Distribute has to follow BeginStep, which empties the
 * collider lists it fills.
 */
#include "platform/physics/world/BodySet.h"

#include <tuple>
#include <utility>

namespace Halvesk {
namespace {

int DepthOf(const SceneObject& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

} // namespace

void BodySet::Refresh(RigidBody& body) {
    const bool belongs = body.IsActiveAndEnabled() && !body.IsKinematic();
    if (belongs && !body.moving) {
        MovingBody& moving = pool.Take();
        moving.body = &body;
        // Makes the next AdoptOutsideMove take the object's pose, whatever the reused record
        // showed before.
        moving.isPlaced = false;
        moving.owedTime = 0;
        moving.colliders.clear();
        body.moving = bodies.emplace_back(&moving);
    } else if (!belongs && body.moving) {
        // The record stays listed with a null body until DropLeavers, so leaving does not disturb
        // a loop over the list.
        std::exchange(body.moving, nullptr)->body = nullptr;
        body.angularImpulse = {};
    }
}

Role BodySet::RoleOf(const RigidBody* body) {
    if (!RecordOf(body)) {
        return Role::Passive;
    }
    if (body->followsTransform) {
        return Role::Feeler;
    }
    return body->collisionMode == CollisionMode::Swept ? Role::Projectile : Role::Simulated;
}

void BodySet::BeginStep(float seconds) {
    DropLeavers();
    AdoptOutsideMoves();
    for (MovingBody* moving : bodies) {
        moving->depth = DepthOf(moving->body->Object());
    }
    // Placing a parent carries its children along, so they must be placed after it. The serial
    // settles ties in order of joining.
    std::ranges::sort(bodies, {}, [](const MovingBody* moving) { return std::tuple(moving->depth, moving->serial); });

    for (MovingBody* moving : bodies) {
        RigidBody& body = *moving->body;
        // The clamp lets heavy drag stop a body but not reverse it: over 0.02 s, drag 2 keeps 0.96
        // of the velocity and drag 80 keeps none.
        body.velocity *= Clamp01(1 - body.drag * seconds);
        body.angularVelocity *= body.freezeRotation ? 0 : Clamp01(1 - body.angularDrag * seconds);
        moving->velocityBefore = body.velocity;
        moving->angularImpulse = std::exchange(body.angularImpulse, {});
        moving->joinedTo = nullptr;
        moving->colliders.clear();
        if (IsMovedByPhysics(*moving)) {
            moving->previous = moving->pose;
            PutObjectAt(*moving, moving->pose);
        }
    }
}

void BodySet::Distribute(std::span<PlacedCollider* const> carried) {
    if (bodies.empty()) {
        return;
    }
    for (PlacedCollider* collider : carried) {
        if (MovingBody* moving = RecordOf(collider->body)) {
            moving->colliders.push_back(collider);
        }
    }
    for (MovingBody* moving : bodies) {
        // SetCarried reorders its list on removal, so sorting gives a body's colliders a steady
        // order.
        std::ranges::sort(moving->colliders, {}, &PlacedCollider::serial);
    }
}

void BodySet::Show(float fraction) {
    DropLeavers();
    AdoptOutsideMoves();
    for (MovingBody* moving : bodies) {
        if (IsMovedByPhysics(*moving)) {
            const float share = moving->body->interpolates ? fraction : 1;
            PutObjectAt(*moving, {Lerp(moving->previous.position, moving->pose.position, share),
                                  Lerp(moving->previous.rotation, moving->pose.rotation, share)});
        }
    }
}

void BodySet::AdoptOutsideMove(MovingBody& moving) {
    const Pose actual = moving.body->Object().WorldPose();
    // Position and rotation are compared apart, so code that only turns an object leaves its
    // physics position alone. Setting `previous` too keeps Show from gliding towards the new
    // place.
    if (!moving.isPlaced || actual.position != moving.shown.position) {
        moving.pose.position = moving.previous.position = actual.position;
        moving.isDisturbed = true;
    }
    if (!moving.isPlaced || actual.rotation != moving.shown.rotation) {
        moving.pose.rotation = moving.previous.rotation = actual.rotation;
        moving.isDisturbed = true;
    }
    moving.shown = actual;
    moving.isPlaced = true;
}

void BodySet::PutObjectAt(MovingBody& moving, const Pose& pose) {
    SceneObject& object = moving.body->Object();
    object.SetPose(pose);
    // Read back rather than copied from `pose`, because rounding in the transform would otherwise
    // look like an outside move.
    moving.shown = object.WorldPose();
}

void BodySet::DropLeavers() {
    std::erase_if(bodies, [this](MovingBody* moving) {
        if (!moving->body) {
            pool.Give(*moving);
        }
        return !moving->body;
    });
}

void BodySet::AdoptOutsideMoves() {
    for (MovingBody* moving : bodies) {
        AdoptOutsideMove(*moving);
    }
}

} // namespace Halvesk
