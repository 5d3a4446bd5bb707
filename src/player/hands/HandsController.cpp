/*
 * Decides which of the three parts of a hand set is visible: controllers, archery or gestures. On
 * the owner, requests pass through AdjustHandsToState, which also remembers what to show after
 * gestures; the gesture controller's deactivation event then brings that type back. Copies take
 * the active flag and the type from the stream and skip the owner's bookkeeping. Arrow and item
 * events block each other, so that a hand set does not do both at once.
 */
#include "player/hands/HandsController.h"

#include "archery/bow/ArcheryController.h"
#include "player/gestures/GesturesController.h"
#include "player/gestures/GesturesInputController.h"
#include "player/hands/ControllersHandsController.h"
#include "player/items/PickableItemsHandController.h"

namespace Halvesk {

void HandsController::InitializeWithPlayer() {
    SetEnabled(true);
    for (const Ref<GesturesInputController>& input : gestureInputControllers) {
        input->OnSetGestureInputted.Add(this, &HandsController::OnSetGestureInputted);
    }
    gesturesController->OnGesturesDeactivation.Add(this, &HandsController::OnGesturesDeactivation);
    itemsHandsController->OnItemCatch.Add(this, &HandsController::OnTorchCatch);
    itemsHandsController->OnItemRelease.Add(this, &HandsController::OnTorchRelease);
    archeryController->OnArrowAttach.Add(this, &HandsController::OnArrowAttach);
    archeryController->OnArrowDetach.Add(this, &HandsController::OnArrowDetach);
    gesturesController->Initialize();
    archeryController->Initialize();
}

void HandsController::InitializeWithoutPlayer() {
    SetEnabled(false);
    for (const Ref<GesturesInputController>& input : gestureInputControllers) {
        input->OnSetGestureInputted.RemoveAll(this);
    }
    gesturesController->OnGesturesDeactivation.RemoveAll(this);
    itemsHandsController->OnItemCatch.RemoveAll(this);
    itemsHandsController->OnItemRelease.RemoveAll(this);
    archeryController->InitializeWithoutPlayer();
}

void HandsController::Exchange(Stream& stream) {
    bool active = isActive;
    HandsType type = currentHandsType;
    stream.Value(active);
    stream.Value(type);
    // Showing a part anew resets it, so a copy is only touched when something has changed.
    if (active != isActive || type != currentHandsType) {
        // The type has to be stored first, because SetIsActive(true) shows whatever
        // currentHandsType holds.
        currentHandsType = type;
        SetIsActive(active);
    }
}

void HandsController::SetCurrentHandsType(HandsType type) {
    if (isActive) {
        AdjustHandsToState(type);
    } else {
        // A hidden set just notes the type and shows it when it is activated.
        currentHandsType = type;
    }
}

void HandsController::SetIsActive(bool active) {
    // The flag has to change before the parts are switched off. Ending gestures raises
    // OnGesturesDeactivation, which on the owner calls SetCurrentHandsType; with the flag already
    // false, that stores the type to return to and shows nothing.
    isActive = active;
    if (active) {
        AdjustHandsToState(currentHandsType);
        return;
    }
    archeryController->SetIsActive(false);
    gesturesController->SetIsActive(false);
    controllersHandsController->SetIsActive(false);
    if (IsMine()) {
        itemsHandsController->ReleaseItem();
    }
}

void HandsController::AdjustHandsToState(HandsType state) {
    if (IsMine()) {
        // This comes before the early return below so that a request made during gestures is not
        // lost. If Controllers is asked for while gestures show, it becomes the type to return to
        // and appears when they end.
        AdjustHandsBasedOnProperties(state);
        itemsHandsController->ReleaseItem();
        // Running gestures are left alone, which also keeps a further gesture input from resetting
        // both hands.
        if (gesturesController->IsActive()) {
            return;
        }
    }
    // On the owner gestures are already off at this point. On a copy this may raise the
    // deactivation event, which OnGesturesDeactivation ignores there.
    gesturesController->SetIsActive(false);
    archeryController->SetIsActive(false);
    controllersHandsController->SetIsActive(false);
    currentHandsType = state;
    switch (state) {
    case HandsType::Controllers: controllersHandsController->SetIsActive(true); break;
    case HandsType::Archery: archeryController->SetIsActive(true); break;
    case HandsType::Gestures: gesturesController->SetIsActive(true); break;
    }
}

void HandsController::AdjustHandsBasedOnProperties(HandsType state) {
    // Gestures is never stored as the type to return to, or the end of the overlay would start it
    // again.
    if (state != HandsType::Gestures) {
        handsTypeToReturnToAfterGestures = state;
    }
    // With None as the resting gesture, releasing the button lets the overlay end. A ghost outside
    // the menu rests on Open instead, so its overlay stays after the release. A ghost asked for
    // Archery keeps the resting gesture it had.
    if (!isGhostly || state == HandsType::Controllers) {
        SetGestureToReturnTo(Gesture::GestureType::None);
    } else if (state == HandsType::Gestures && !isInMenu) {
        SetGestureToReturnTo(Gesture::GestureType::Open);
    }
}

void HandsController::SetGestureToReturnTo(Gesture::GestureType gesture) {
    for (const Ref<GesturesInputController>& input : gestureInputControllers) {
        input->gestureToReturnTo = gesture;
    }
}

void HandsController::SetNoGestures() {
    gesturesController->SetNoGestures();
}

void HandsController::SetOpenGestures() {
    gesturesController->SetOpenGestures();
}

void HandsController::OnSetGestureInputted(HandSide side, Gesture::GestureType gesture) {
    // Both sets hear the buttons. The hidden one stays out of it, or it would come back stuck in a gesture.
    if (IsMine() && isActive && !archeryController->IsArrowAttached() && !isHoldingItem) {
        // The overlay has to be on before the gesture is set, since switching it on resets both
        // hands to None.
        AdjustHandsToState(HandsType::Gestures);
        gesturesController->SetGesture(side, gesture);
    }
}

void HandsController::OnGesturesDeactivation() {
    if (IsMine()) {
        SetCurrentHandsType(handsTypeToReturnToAfterGestures);
    }
}

void HandsController::OnArrowAttach() {
    // An attached arrow blocks taking items until it is detached; OnTorchCatch blocks arrows in
    // the same way.
    itemsHandsController->CanTakeItem = false;
}

void HandsController::OnArrowDetach() {
    itemsHandsController->CanTakeItem = true;
}

void HandsController::OnTorchCatch() {
    archeryController->SetCanAttachArrow(false);
    isHoldingItem = true;
}

void HandsController::OnTorchRelease() {
    archeryController->SetCanAttachArrow(true);
    isHoldingItem = false;
}

} // namespace Halvesk
