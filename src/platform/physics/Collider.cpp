/*
 * Holds a collider's settings and tells the physics world's collider set when they or its pose
 * change. Switching on enters it in the set and then watches its object's transform; switching off
 * undoes the two in reverse. Setters work in either state, because a change is noted only while
 * there is an entry. Admissions sit in one list that all colliders share.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"

namespace Halvesk {

namespace {

/// Of the colliders that have one; a level has a handful.
std::vector<std::pair<const Collider*, Collider::Admission>>& Admissions() {
    static std::vector<std::pair<const Collider*, Collider::Admission>> admissions;
    return admissions;
}

} // namespace

Collider::Collider(Shape shape, const Vector3& center) : shape(std::move(shape)), center(center) {}

Collider::~Collider() {
    // The list goes by address, so an entry left behind would apply to a later collider at the
    // same place.
    SetAdmission(nullptr);
}

void Collider::SetAdmission(Admission admission) {
    auto& admissions = Admissions();
    // Erasing first keeps one entry at most for a collider.
    std::erase_if(admissions, [this](const auto& entry) { return entry.first == this; });
    if (admission) {
        admissions.emplace_back(this, admission);
    }
    isSelective = admission != nullptr;
}

bool Collider::Admits(const Collider& visitor) const {
    for (const auto& [collider, admission] : Admissions()) {
        if (collider == this) {
            return admission(visitor);
        }
    }
    return true;
}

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
    // An entry that awaits review may name an outdated body, so the parents are searched instead.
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
    // The watcher goes first, since Moved uses the entry without a null check.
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
