#include "player/items/PickableItemsHandController.h"

#include "platform/rendering/MeshRenderer.h"
#include "player/items/PickableItemHandleController.h"

namespace Halvesk {

void PickableItemsHandController::SetPickableItemHandleController(Ref<Halvesk::PickableItemHandleController> item) {
    heldItem = item;
    if (item) {
        OnItemCatch();
    } else {
        OnItemRelease();
    }
}

void PickableItemsHandController::ReleaseItem() {
    if (heldItem) {
        heldItem->ReturnToRack();
    }
}

void PickableItemsHandController::ShowHand(bool shown) {
    // The objects are switched, since the renderers' own switches belong to the model's fade.
    handRenderer->Object().SetActive(shown);
    grippingHandRenderer->Object().SetActive(!shown);
}

} // namespace Halvesk
