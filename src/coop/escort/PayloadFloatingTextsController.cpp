/*
 * Shows the localized stage change message through the floating text controller, with the duration
 * and distance fixed in the class.
 */
#include "coop/escort/PayloadFloatingTextsController.h"

#include "ui/floating/FloatingTextController.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

void PayloadFloatingTextsController::ShowMessageBetweenStages() {
    floatingTextController->ShowMessage(LocalizedStringsCore::txtChangeTeleportBetweenStages, messageTime,
                                        distanceFromPlayer);
}

} // namespace Halvesk
