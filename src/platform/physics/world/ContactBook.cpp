/*
 * Turns the touches of a step into entry, stay and exit callbacks. Report looks a pair up in
 * `before`, notes it in `now` and tells both sides; EndStep sends exits for pairs that are missing
 * from `now`, then makes `now` the new `before`. Pairs are known by serial, so a reused record is
 * not mistaken for the collider it held earlier. Callbacks may switch colliders off, so serials
 * and references are checked again between calls.
 */
#include "platform/physics/world/ContactBook.h"

#include "platform/scene/Guarded.h"

namespace Halvesk {
namespace {

using TriggerCallback = void (Component::*)(Collider&);
using CollisionCallback = void (Component::*)(const Collision&);

// The reference is tested before each call, since a callback may also destroy the object.
template <class Callback, class Argument>
void TellComponents(const Ref<SceneObject>& object, Callback callback, Argument& argument) {
    // By index, because a callback may add or remove components.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        Guarded(&component, [&] { (component.*callback)(argument); });
    }
}

/// One end of a contact. It outlasts whatever the other end's callbacks switch off.
struct ContactSide {
    // Copied out before any callback runs, because switching a collider off clears its record.
    explicit ContactSide(const PlacedCollider& placed)
        : collider(placed.collider), object(placed.collider->Object()), body(placed.body) {}

    Ref<Collider> collider;
    Ref<SceneObject> object;
    Ref<RigidBody> body;
};

void TellOfTrigger(const Touch& touch, TriggerCallback callback) {
    // When both are triggers, the first takes the trigger's part and hears first.
    const ContactSide trigger(touch.first->isTrigger ? *touch.first : *touch.second);
    const ContactSide visitor(touch.first->isTrigger ? *touch.second : *touch.first);
    TellComponents(trigger.object, callback, *visitor.collider);
    if (trigger.collider) {
        TellComponents(visitor.object, callback, *trigger.collider);
    }
}

/// `sign` is -1 for the touch's second side, which sees everything the other way round.
void TellSide(const ContactSide& side, const ContactSide& other, const Touch& touch, float sign,
              CollisionCallback callback) {
    if (!other.collider) {
        return;
    }
    Collision collision{
        other.collider,       other.object, other.body,      side.collider, touch.relativeVelocity * sign,
        touch.impulse * sign, touch.points, touch.pointCount};
    for (ContactPoint& point : collision.points) {
        point.normal *= sign;
    }
    TellComponents(side.object, callback, collision);
    // A body made of several objects hears of contacts on its child colliders too. The test keeps
    // a collider on the body's own object from being told twice.
    if (side.body && &side.body->Object() != side.object) {
        TellComponents(side.body->Object(), callback, collision);
    }
}

void TellOfCollision(const Touch& touch, CollisionCallback callback) {
    const ContactSide first(*touch.first);
    const ContactSide second(*touch.second);
    TellSide(first, second, touch, 1, callback);
    TellSide(second, first, touch, -1, callback);
}

} // namespace

bool ContactBook::Report(const Touch& touch) {
    if (!touch.IsCurrent()) {
        return false;
    }
    const auto [lower, higher] = std::ranges::minmax({touch.first, touch.second}, {}, &PlacedCollider::serial);
    const Entry entry{{lower->serial, higher->serial}, lower, higher, touch.isTrigger};
    // `before` was sorted by the last EndStep, as the search requires; `now` stays unsorted until
    // this step ends.
    const bool isNew = !Holds(before, entry);
    now.push_back(entry);

    if (!touch.isTrigger) {
        TellOfCollision(touch, isNew ? &Component::CollisionEntered : &Component::CollisionStayed);
        return isNew;
    }
    if (isNew) {
        TellOfTrigger(touch, &Component::TriggerEntered);
    }
    // The entry callback may have switched a side off. If not, a trigger hears of a stay in the
    // step of entry as well, whereas a solid hears one or the other.
    if (touch.IsCurrent()) {
        TellOfTrigger(touch, &Component::TriggerStayed);
    }
    return isNew;
}

void ContactBook::EndStep() {
    std::ranges::sort(now, {}, &Entry::key);
    for (const Entry& entry : before) {
        // A pair with a side switched off gets no exit. This is tested for each entry in turn, as
        // an earlier exit callback may have done it.
        const bool areStillOn = std::pair(entry.lower->serial, entry.higher->serial) == entry.key;
        if (!areStillOn || Holds(now, entry)) {
            continue;
        }
        // Carries no points, velocity or impulse, so exit callbacks see zeros.
        const Touch touch(*entry.lower, *entry.higher);
        if (entry.isTrigger) {
            TellOfTrigger(touch, &Component::TriggerExited);
        } else {
            TellOfCollision(touch, &Component::CollisionExited);
        }
    }
    before.swap(now);
    now.clear();
}

bool ContactBook::Holds(const std::vector<Entry>& sorted, const Entry& entry) {
    const auto match = std::ranges::lower_bound(sorted, entry.key, {}, &Entry::key);
    // The kind must match too: a pair that turns from trigger to solid ends one contact and enters
    // another.
    return match != sorted.end() && match->key == entry.key && match->isTrigger == entry.isTrigger;
}

} // namespace Halvesk
