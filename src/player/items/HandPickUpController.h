#pragma once

#include "platform/scene/Component.h"
#include "player/items/PickableInteracter.h"

namespace Halvesk {

class ICustomPickUpCondition;
class InputAction;

/// A hand that hovers the item it touches, takes it with the grab button and drops it when that is released.
class HandPickUpController : public Component {
public:
    enum class Controller { Left, Right };

    Event<Ref<PickableInteracter>> OnPickedUp;
    Event<Ref<PickableInteracter>> OnDroppedDown;
    Event<> OnPickableEntered;
    Event<> OnPickableExited;

    // Set by the template.
    Ref<InputAction> pickInput;
    Ref<InputAction> useInput;
    Controller handSide = Controller::Left;
    Ref<Collider> collider;
    /// Without one, the hand may always take.
    Ref<ICustomPickUpCondition> pickUpConditionObject;

    /// Of the object that an item's events name.
    static bool IsRightHand(const SceneObject& hand);

    Controller HandSide() const { return handSide; }
    void PickUpItem();
    void DropDownItem();
    void UseItem();
    void DisableInteraction();
    void EnableInteraction();
    void EnablePickableInteracter(PickableInteracter& item) { item.EnableInteraction(Object()); }
    void DisablePickableInteracter(PickableInteracter& item) { item.DisableInteraction(Object()); }

    void TriggerEntered(Collider& other) override;
    void TriggerExited(Collider& other) override;

private:
    void Enabled() override;
    void Start() override;
    void Update() override;

    bool CanPickUp() const;

    Ref<PickableInteracter> pickableInteracterHovered;
    Ref<PickableInteracter> pickableInteracterGrabbed;
    bool isOffHand = false;
    /// The hand left the hovered item while it held it.
    bool shouldRemoveOnDrop = false;
};

} // namespace Halvesk
