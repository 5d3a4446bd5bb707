/*
 * Lets one hand hover, take, use and drop items. Trigger contact sets the hovered item, the pick
 * button makes that same item the grabbed one, and the release clears it. An item stays hovered
 * for as long as it is held, even if contact ends, and the postponed exit is replayed on the drop.
 * Death, pause and the end of the match switch the hand's collider off and force both the drop and
 * the exit.
 */
#include "player/items/HandPickUpController.h"

#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/input/InputAction.h"
#include "platform/physics/Collider.h"
#include "player/death/PlayerDeathControllerCore.h"
#include "player/items/OnTriggerExitCaller.h"
#include "player/items/PickUpConditions.h"

namespace Halvesk {

// The object must carry a HandPickUpController.
bool HandPickUpController::IsRightHand(const SceneObject& hand) {
    return hand.Get<HandPickUpController>()->handSide == Controller::Right;
}

void HandPickUpController::Enabled() {
    WhileEnabled(PlayerDeathControllerCore::OnDeathStart, &HandPickUpController::DisableInteraction);
    WhileEnabled(PauseController::OnPauseOpened, &HandPickUpController::DisableInteraction);
    WhileEnabled(WaveMatchController::OnGameFinished, &HandPickUpController::DisableInteraction);
    WhileEnabled(PlayerDeathControllerCore::OnDeathEnd, &HandPickUpController::EnableInteraction);
    WhileEnabled(PauseController::OnPauseClosed, &HandPickUpController::EnableInteraction);
    WhileEnabled(pickInput->OnPressed, &HandPickUpController::PickUpItem);
    WhileEnabled(pickInput->OnReleased, &HandPickUpController::DropDownItem);
    WhileEnabled(useInput->OnPressed, &HandPickUpController::UseItem);
}

void HandPickUpController::Start() {
    // The off hand is the one opposite the dominant hand: the left for a right-handed player. It
    // is worked out once, at Start.
    isOffHand = handSide == (SettingsUtility::IsLeftHanded() ? Controller::Right : Controller::Left);
}

void HandPickUpController::Update() {
    const PickableInteracter* held = pickableInteracterGrabbed;
    // Measured between the two objects' positions. With a limit of 0.5, an item 0.6 away is
    // dropped, and as the drop clears the grabbed item, this does not repeat.
    if (held && held->HasLimitedRange &&
        Distance(held->Object().Position(), Object().Position()) > held->LimitedRangeDistance) {
        DropDownItem();
    }
}

void HandPickUpController::TriggerEntered(Collider& other) {
    const Ref<PickableInteracter> item = other.Get<PickableInteracter>();
    // One item is hovered at a time. Another that is touched meanwhile is ignored, and has to be
    // entered anew once the first is gone.
    if (pickableInteracterHovered || !item || (isOffHand && !item->IsPickableWithOffhand())) {
        return;
    }
    // Asks for an exit even if the item's collider is switched off, which physics would not
    // report.
    OnTriggerExitCaller::NotifyTriggerEnter(other, Object(), [this](Collider& left) { TriggerExited(left); });
    pickableInteracterHovered = item;
    item->Hover(Object());
    OnPickableEntered();
}

void HandPickUpController::TriggerExited(Collider& other) {
    const Ref<PickableInteracter> item = other.Get<PickableInteracter>();
    if (!item || item != pickableInteracterHovered) {
        return;
    }
    // The exit is only noted during a hold, because UseItem reaches the item through the hover.
    // DropDownItem makes up for it.
    if (pickableInteracterGrabbed) {
        shouldRemoveOnDrop = true;
        return;
    }
    OnTriggerExitCaller::NotifyTriggerExit(other, Object());
    item->Unhover(Object());
    OnPickableExited();
    pickableInteracterHovered = nullptr;
}

bool HandPickUpController::CanPickUp() const {
    return pickUpConditionObject ? pickUpConditionObject->CanPickUp() : NoPickUpCondition().CanPickUp();
}

void HandPickUpController::PickUpItem() {
    const Ref<PickableInteracter> item = pickableInteracterHovered;
    // IsTaken stays false while a single hand holds a two-handed item, so the second hand can
    // still join.
    if (item && !item->IsTaken && CanPickUp()) {
        // Set before PickUp raises its events, so an exit that they cause is already treated as
        // one during a hold.
        pickableInteracterGrabbed = item;
        item->PickUp(Object());
        OnPickedUp(item);
    }
}

void HandPickUpController::DropDownItem() {
    const Ref<PickableInteracter> item = pickableInteracterGrabbed;
    if (!item) {
        return;
    }
    item->DropDown(Object());
    OnDroppedDown(item);
    // Must be cleared before TriggerExited, which would otherwise postpone the exit once more.
    pickableInteracterGrabbed = nullptr;
    if (std::exchange(shouldRemoveOnDrop, false) && pickableInteracterHovered) {
        TriggerExited(*pickableInteracterHovered->collider);
    }
}

void HandPickUpController::UseItem() {
    if (pickableInteracterHovered && pickableInteracterHovered->IsTaken) {
        pickableInteracterHovered->UseItem(Object());
    }
}

void HandPickUpController::DisableInteraction() {
    collider->SetEnabled(false);
    // The drop comes before the exit, since an exit during a hold would only be noted. If the drop
    // has already replayed a postponed exit, nothing is hovered any more and the check below skips
    // it.
    DropDownItem();
    if (pickableInteracterHovered) {
        TriggerExited(*pickableInteracterHovered->collider);
    }
}

void HandPickUpController::EnableInteraction() {
    collider->SetEnabled(true);
}

} // namespace Halvesk
