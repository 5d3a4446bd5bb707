/*
 * Adds dragging, holding and teleporting to the base pointer. Press and Release keep unPressed up
 * to date, and Track reads it each frame to start, continue or end the drag of a list. A pressed
 * button is remembered until the release.
 */
#include "ui/pointers/SteamVR_MenuLaserPointer.h"

#include "platform/physics/Physics.h"
#include "ui/buttons/VrButton.h"
#include "ui/menu/MainMenuTeleportsController.h"
#include "ui/pointers/MoveScrollRect.h"

namespace Halvesk {

void SteamVR_MenuLaserPointer::Track(const std::optional<RayHit>& hit) {
    if (unPressed) {
        scrollableItem = nullptr;
    } else if (hit && scrollableItem) {
        // Lowering the hit from 1.5 to 1.45 passes 0.05, which raises the scroll position. The
        // list stays held even if the beam slides off it.
        const float previousHitPositionY = std::exchange(actualHitPositionY, hit->point.y);
        scrollableItem->SetSpeedY(previousHitPositionY - actualHitPositionY);
    } else if (hit && previousContact) {
        // Runs each frame of a press until a list is found, so a press begun beside a list grabs
        // it on arrival. The first frame just notes the height.
        scrollableItem = previousContact->Get<MoveScrollRect>();
        actualHitPositionY = hit->point.y;
    }
}

void SteamVR_MenuLaserPointer::Press() {
    unPressed = false;
    if (!previousContact) {
        return;
    }
    // Stored before firing: if the button disables this pointer, Release still finds it and ends
    // the press.
    vrButton = ButtonOn(previousContact);
    if (vrButton) {
        vrButton->FireButton();
    } else if (const Ref<MenuTeleporter> teleporter = previousContact->Get<MenuTeleporter>()) {
        previousContact->GetInParents<MainMenuTeleportsController>()->Teleport(*myPlatform, *teleporter);
    }
}

void SteamVR_MenuLaserPointer::Release() {
    unPressed = true;
    // The button pressed gets the release even if the beam has left it, and a second Release finds
    // nothing.
    if (const Ref<VrButton> released = std::exchange(vrButton, nullptr)) {
        released->ButtonUp();
    }
}

} // namespace Halvesk
