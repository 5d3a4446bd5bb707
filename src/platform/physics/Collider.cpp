#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace Halvesk {

Collider::Collider(Shape shape, const Vector3& center) : shape(std::move(shape)), center(center) {}

void Collider::SetShape(Shape newShape) {
    shape = std::move(newShape);
    Rearranged();
}

void Collider::SetCenter(const Vector3& newCenter) {
    center = newCenter;
    Rearranged();
}

Collider& Collider::SetTrigger(bool trigger) {
    isTrigger = trigger;
    Rearranged();
    return *this;
}

Ref<RigidBody> Collider::Body() const {
    return placed && !placed->needsReview ? placed->body : Object().GetInParents<RigidBody>();
}

Bounds Collider::WorldBounds() const {
    PlacedCollider measured;
    ColliderSet::Measure(*this, measured);
    return measured.bounds;
}

void Collider::Enabled() {
    PhysicsWorld::Current().colliders.Add(*this);
    Object().AddWatcher(*this);
}

void Collider::Disabled() {
    Object().RemoveWatcher(*this);
    PhysicsWorld::Current().colliders.Remove(*this);
}

void Collider::Moved() {
    PhysicsWorld::Current().colliders.NoteMove(*placed);
}

void Collider::Rearranged() {
    if (placed) {
        PhysicsWorld::Current().colliders.NoteChange(*placed);
    }
}

} // namespace Halvesk
