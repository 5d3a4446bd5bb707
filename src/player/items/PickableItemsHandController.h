#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class PickableItemHandleController;
class MeshRenderer;

/// The rack item in one hand. The hand's object carries a network view, by which the item finds it everywhere.
class PickableItemsHandController : public Component {
public:
    Event<> OnItemCatch;
    Event<> OnItemRelease;

    /// The bare hand, and the closed one that takes its place around an item.
    Ref<MeshRenderer> handRenderer;
    Ref<MeshRenderer> grippingHandRenderer;
    /// False while an arrow is nocked.
    bool CanTakeItem = true;

    Ref<Halvesk::PickableItemHandleController> PickableItemHandleController() const { return heldItem; }
    void SetPickableItemHandleController(Ref<Halvesk::PickableItemHandleController> item);
    bool HasItem() const { return heldItem != nullptr; }
    /// Sends a held item back to its rack.
    void ReleaseItem();
    void EnableRenderer() { ShowHand(true); }
    void DisableRenderer() { ShowHand(false); }

private:
    void ShowHand(bool shown);

    Ref<Halvesk::PickableItemHandleController> heldItem;
};

} // namespace Halvesk
