/*
 * Keeps an item's outline in step with the item's events. Hovering chooses the colour, while
 * grabbing and interaction decide whether the outline shows at all. A two-handed item is judged by
 * the flags of both hands together, any other by the latest event.
 */
#include "player/items/OutlineController.h"

#include "platform/rendering/Outline.h"
#include "player/items/HandPickUpController.h"

namespace Halvesk {

bool& OutlineController::HandFlags::operator[](const SceneObject& hand) {
    return HandPickUpController::IsRightHand(hand) ? right : left;
}

void OutlineController::Enabled() {
    WhileEnabled(pickableInteracter->OnHoverEntered, &OutlineController::EnableGrabOutline);
    WhileEnabled(pickableInteracter->OnHoverExited, &OutlineController::TryEnableHoverOutline);
    WhileEnabled(pickableInteracter->OnPickedUp, &OutlineController::TryDisableOutline);
    WhileEnabled(pickableInteracter->OnDroppedDown, &OutlineController::ManageOutline);
    WhileEnabled(pickableInteracter->OnInteractionEnabled, [this] { outline->SetEnabled(true); });
    WhileEnabled(pickableInteracter->OnInteractionDisabled, [this] { outline->SetEnabled(false); });
}

void OutlineController::EnableGrabOutline(Ref<SceneObject> hand) {
    hovering[*hand] = true;
    SetIsHovering(true);
}

void OutlineController::TryEnableHoverOutline(Ref<SceneObject> hand) {
    hovering[*hand] = false;
    // When one hand leaves a two-handed item that the other still touches, the grab colour stays.
    if (!pickableInteracter->IsTwoHanded() || !hovering.Any()) {
        SetIsHovering(false);
    }
}

void OutlineController::TryDisableOutline(Ref<SceneObject> hand) {
    grabbing[*hand] = true;
    // A two-handed item keeps its outline after the first hand takes it and loses it with the
    // second.
    if (!pickableInteracter->IsTwoHanded() || grabbing.Both()) {
        outline->SetEnabled(false);
    }
}

void OutlineController::ManageOutline(Ref<SceneObject> hand) {
    grabbing[*hand] = false;
    // An item whose interaction is disabled stays without an outline after the drop, until
    // OnInteractionEnabled shows it again.
    if (pickableInteracter->IsInteractionEnabled()) {
        outline->SetEnabled(true);
        // A one-handed item gets back the colour of its last hover state.
        SetIsHovering(pickableInteracter->IsTwoHanded() ? hovering.Any() : isHovering);
    }
}

void OutlineController::SetIsHovering(bool value) {
    isHovering = value;
    if (isHovering) {
        outline->UseGrabColor();
    } else {
        outline->UseHoverColor();
    }
}

} // namespace Halvesk
