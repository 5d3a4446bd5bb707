/*
 * Switches the three parts of the archery set together and connects outside listeners to the
 * drawing hand. Initialize adds this object's handlers to the drawing hand's events, and Disabled
 * takes the same ones off again.
 */
#include "archery/bow/ArcheryController.h"

#include "archery/bow/ArrowHandController.h"
#include "archery/bow/BowController.h"

namespace Halvesk {

void ArcheryController::SetIsActive(bool active) {
    handsActive = active;
    bowHandController->SetActive(active);
    bowController->Object().SetActive(active);
    arrowHandController->SetIsActive(active);
}

void ArcheryController::SetCanAttachArrow(bool canAttach) {
    arrowHandController->SetCanAttachArrow(canAttach);
}

bool ArcheryController::IsArrowAttached() const {
    return bowController->IsArrowAttached();
}

void ArcheryController::Initialize() {
    arrowHandController->OnArrowAttach.AddHandlersOf(OnArrowAttach);
    arrowHandController->OnArrowDetach.AddHandlersOf(OnArrowDetach);
}

void ArcheryController::InitializeWithoutPlayer() {
    // Clears only this object's own lists; handlers already added to the drawing hand stay there
    // until Disabled.
    OnArrowAttach.Clear();
    OnArrowDetach.Clear();
}

void ArcheryController::Disabled() {
    arrowHandController->OnArrowAttach.RemoveHandlersOf(OnArrowAttach);
    arrowHandController->OnArrowDetach.RemoveHandlersOf(OnArrowDetach);
}

} // namespace Halvesk
