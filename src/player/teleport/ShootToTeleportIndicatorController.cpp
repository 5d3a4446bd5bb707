/*
 * Puts one localized hint above its object at start, unless the settings or the object's own
 * switch suppress it.
 */
#include "player/teleport/ShootToTeleportIndicatorController.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/widgets/Text.h"
#include "ui/floating/FloatTextCanvas.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

void ShootToTeleportIndicatorController::Start() {
    if (SettingsUtility::ShouldDisplayTeleportHelper() && !forceDisable) {
        SceneObject& hint = shootToTeleportText.Instantiate(Object());
        // With the default offset, an object at (1, 2, 3) gets its hint at (1, 7, 3), however it
        // is turned.
        hint.SetPose({Object().Position() + positionOffset, Object().Rotation()});
        hint.GetInChildren<FloatTextCanvas>()->TextComponent->text = LocalizedStringsCore::txtTeleportIndicator;
    }
}

} // namespace Halvesk
