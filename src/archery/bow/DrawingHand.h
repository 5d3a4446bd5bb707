#pragma once

#include "foundation/settings/SettingsUtility.h"
#include "player/haptics/HapticsController.h"

namespace Halvesk {

/// The local player's controller that draws the string.
inline HapticsController::Controller DrawingHand() {
    return SettingsUtility::IsLeftHanded() ? HapticsController::Controller::Left : HapticsController::Controller::Right;
}

/// The one that holds the bow.
inline HapticsController::Controller BowHand() {
    return SettingsUtility::IsLeftHanded() ? HapticsController::Controller::Right : HapticsController::Controller::Left;
}

} // namespace Halvesk
