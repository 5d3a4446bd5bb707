/*
 * Records whether an item is taken and passes each change on to listeners along with the hand that
 * caused it. The flags for each hand matter only to two-handed items.
 */
#include "player/items/PickableInteracter.h"

#include "platform/physics/Collider.h"
#include "player/items/HandPickUpController.h"

namespace Halvesk {

void PickableInteracter::PickUp(Ref<SceneObject> hand) {
    if (isTwoHanded) {
        IsGrabbedBy(*hand) = true;
    }
    // A two-handed item counts as taken once both hands hold it, but OnPickedUp is raised for the
    // first hand too.
    if (isTwoHanded ? isLeftHandGrabbed && isRightHandGrabbed : isPickable) {
        IsTaken = true;
    }
    OnPickedUp(hand);
}

void PickableInteracter::DropDown(Ref<SceneObject> hand) {
    if (isTwoHanded) {
        // The first event comes while both hands are still flagged, the second after this hand's
        // flag is cleared. Letting go of a one-hand hold raises only the second.
        if (isLeftHandGrabbed && isRightHandGrabbed) {
            IsTaken = false;
            OnDroppedDown(hand);
        }
        IsGrabbedBy(*hand) = false;
    }
    if (isPickable) {
        IsTaken = false;
    }
    OnDroppedDown(hand);
}

void PickableInteracter::EnableInteraction(Ref<SceneObject> hand) {
    isInteractionEnabled = true;
    collider->SetEnabled(true);
    OnInteractionEnabled(hand);
}

void PickableInteracter::DisableInteraction(Ref<SceneObject> hand) {
    isInteractionEnabled = false;
    collider->SetEnabled(false);
    OnInteractionDisabled(hand);
}

bool& PickableInteracter::IsGrabbedBy(const SceneObject& hand) {
    return HandPickUpController::IsRightHand(hand) ? isRightHandGrabbed : isLeftHandGrabbed;
}

} // namespace Halvesk
