/*
 * Listens to the owner's shots and runs a routine for each that takes the arrow away for a quarter
 * of a second, then pulses the drawing hand.
 */
#include "archery/bow/FastShootingBlocker.h"

#include "archery/bow/ArrowHandController.h"
#include "archery/bow/BowController.h"
#include "archery/bow/DrawingHand.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "player/hands/HandsController.h"

namespace Halvesk {
namespace {

constexpr float blockedSeconds = 0.25f;

} // namespace

void FastShootingBlocker::Enabled() {
    // The room's setting is read only on enabling; a later change counts from the next time.
    if (IsMine() && RoomPropertiesController::IsFastShootingLocked()) {
        WhileEnabled(bowController->OnShoot, [this] { StartRoutine(WithholdArrow()); });
    }
}

Routine FastShootingBlocker::WithholdArrow() {
    arrowHandController->SetCanAttachArrow(false);
    co_await Seconds(blockedSeconds);
    // A hand that holds an item when the wait ends gets no arrow from here.
    arrowHandController->SetCanAttachArrow(!handsController->IsHoldingItem());
    HapticsController::Instance()->TriggerHapticPulse(DrawingHand(), 1);
}

} // namespace Halvesk
