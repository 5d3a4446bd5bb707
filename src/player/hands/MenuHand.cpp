/*
 * Switches a menu hand between two looks: the gesture hand alone, or the plain hand with its
 * controller and laser. Pickables entering and leaving the hand's pick-up controller drive the
 * change while the component is enabled.
 */
#include "player/hands/MenuHand.h"

#include "player/gestures/GestureHand.h"
#include "player/items/HandPickUpController.h"

namespace Halvesk {

void MenuHand::Enabled() {
    WhileEnabled(handPickUpController->OnPickableEntered, &MenuHand::ShowOpenHand);
    WhileEnabled(handPickUpController->OnPickableExited, &MenuHand::HideGestures);
}

void MenuHand::ShowController(bool shown) {
    for (const Ref<SceneObject>& part : {controllerModelObject, laserObject}) {
        // Either part may be unset and is then skipped, as is the hand in ShowHand.
        if (part) {
            part->SetActive(shown);
        }
    }
}

void MenuHand::ShowHand(bool shown) {
    if (hand) {
        hand->SetActive(shown);
    }
}

void MenuHand::ShowGesture(Gesture::GestureType gesture) {
    gestureHand->SetIsActive(true);
    gestureHand->SetGestureType(gesture);
    ShowHand(false);
    ShowController(false);
}

void MenuHand::HideGestures() {
    // The gesture type is left as it was, since ShowGesture sets it again each time.
    gestureHand->SetIsActive(false);
    ShowHand(true);
    ShowController(true);
}

} // namespace Halvesk
