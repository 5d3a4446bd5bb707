/*
 * Switches lasers off and on again on static events, so the sender needs no reference to this
 * object.
 */
#include "ui/pointers/UILasersController.h"

namespace Halvesk {

void UILasersController::Enabled() {
    WhileEnabled(OnDisableLasers, &UILasersController::DisableLasers);
    WhileEnabled(OnRestoreLasers, &UILasersController::RestoreLasers);
}

void UILasersController::DisableLasers() {
    for (const Ref<SteamVR_LaserPointer>& laser : lasers) {
        if (laser->IsEnabled()) {
            laser->SetEnabled(false);
            // Just the lasers switched off here are noted, so one that was already off stays off
            // on restoring.
            switchedOff.push_back(laser);
        }
    }
}

void UILasersController::RestoreLasers() {
    // Empties the list first, so a repeated restore does nothing.
    for (const Ref<SteamVR_LaserPointer>& laser : std::exchange(switchedOff, {})) {
        laser->SetEnabled(true);
    }
}

} // namespace Halvesk
