/*
 * Follows pick-up and drop events while enabled, parenting the prop to the hand and back. Every
 * physics step records how far the prop moved in a small ring buffer, and a drop turns the mean of
 * those moves into a throwing impulse.
 */
#include "environment/props/PickableObject.h"

#include "platform/physics/RigidBody.h"
#include "player/items/PickableInteracter.h"

namespace Halvesk {

void PickableObject::GetPickableInteracter() {
    pickableInteracter = Object().Get<PickableInteracter>();
}

void PickableObject::Start() {
    avatarParentTransform = Object().Parent();
    lastPosition = Object().Position();
}

void PickableObject::Enabled() {
    // The interacter must be assigned before enabling, or no events are subscribed.
    if (pickableInteracter) {
        pickableInteracter->OnPickedUp.Add(this, &PickableObject::PickUp);
        pickableInteracter->OnDroppedDown.Add(this, &PickableObject::DropDown);
    }
}

void PickableObject::Disabled() {
    if (pickableInteracter) {
        pickableInteracter->OnPickedUp.Remove(this, &PickableObject::PickUp);
        pickableInteracter->OnDroppedDown.Remove(this, &PickableObject::DropDown);
    }
}

void PickableObject::FixedUpdate() {
    const Vector3 position = Object().Position();
    translationVectors[translatonVectorIndex] = position - lastPosition;
    // Wraps from 4 to 0, so the newest step replaces the oldest.
    translatonVectorIndex = (translatonVectorIndex + 1) % TranslationSteps;
    lastPosition = position;
}

void PickableObject::PickUp(Ref<SceneObject> hand) {
    if (!hand) {
        return;
    }
    Object().SetParent(&*hand);
    if (myRigidbody) {
        myRigidbody->SetKinematic(true);
    }
    // A second hand that takes the prop becomes its holder, and a later drop by the first is
    // ignored.
    holdingHand = hand;
}

void PickableObject::DropDown(Ref<SceneObject> hand) {
    // A hand that never held it, or the second drop of a two-handed hold.
    if (!holdingHand || hand != holdingHand) {
        return;
    }
    // Read before the reference to the hand is cleared.
    pointToAddForceAt = holdingHand->Position();
    holdingHand = {};
    Object().SetParent(avatarParentTransform ? &*avatarParentTransform : nullptr);
    if (myRigidbody) {
        // Physics has to drive the body again before the impulse, since a kinematic body ignores
        // forces.
        myRigidbody->SetKinematic(false);
        // With a mean move of 0.1 per step and a mass of 2, the impulse is 0.1 * 20 * 2 = 4.
        // Scaling by mass makes the resulting speed, here 2, the same for light and heavy props.
        myRigidbody->AddForceAt(AverageThrowingForce() * (ThrowingFactor * myRigidbody->mass), pointToAddForceAt,
                                ForceMode::Impulse);
    }
}

Vector3 PickableObject::AverageThrowingForce() const {
    Vector3 sum{};
    for (const Vector3& step : translationVectors) {
        sum += step;
    }
    return sum / static_cast<float>(TranslationSteps);
}

} // namespace Halvesk
