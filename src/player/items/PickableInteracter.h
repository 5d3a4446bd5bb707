#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Collider;

/// Makes its object something that a hand can take. It only keeps flags and raises events: others give the item
/// its meaning. Every `hand` is the object that carries the hand's HandPickUpController.
class PickableInteracter : public Component {
public:
    using HandEvent = Event<Ref<SceneObject>>;

    HandEvent OnPickedUp;
    /// Raised twice by the drop that ends a two-handed hold.
    HandEvent OnDroppedDown;
    HandEvent OnHoverEntered;
    HandEvent OnHoverExited;
    HandEvent OnInteractionDisabled;
    HandEvent OnInteractionEnabled;
    HandEvent OnItemUsed;

    // Set by the template. The collider is on this same object.
    bool isPickable = true;
    bool isTwoHanded = false;
    bool isPickableWithOffhand = true;
    /// The item is dropped when the hand moves farther away than the distance.
    bool HasLimitedRange = false;
    float LimitedRangeDistance = 0;
    Ref<Collider> collider;
    /// Where the hands take a two-handed item, which turns about this object's parent.
    Ref<SceneObject> leftHandle;
    Ref<SceneObject> rightHandle;

    bool IsTaken = false;

    bool IsTwoHanded() const { return isTwoHanded; }
    bool IsPickableWithOffhand() const { return isPickableWithOffhand; }
    bool IsInteractionEnabled() const { return isInteractionEnabled; }

    void PickUp(Ref<SceneObject> hand);
    void DropDown(Ref<SceneObject> hand);
    void Hover(Ref<SceneObject> hand) { OnHoverEntered(hand); }
    void Unhover(Ref<SceneObject> hand) { OnHoverExited(hand); }
    void UseItem(Ref<SceneObject> hand) { OnItemUsed(hand); }
    void EnableInteraction(Ref<SceneObject> hand);
    void DisableInteraction(Ref<SceneObject> hand);

private:
    bool& IsGrabbedBy(const SceneObject& hand);

    bool isLeftHandGrabbed = false;
    bool isRightHandGrabbed = false;
    bool isInteractionEnabled = true;
};

} // namespace Halvesk
