/*
 * The spell turns on homing for its own arrow when it attaches, and while it is enabled the
 * owner's copy does the same for the arrows announced by BowController's fire event.
 */
#include "archery/spells/dark/HomingArrow.h"

#include "archery/bow/BowController.h"
#include "archery/spells/dark/HomingController.h"

namespace Halvesk {

void HomingArrow::Enabled() {
    if (IsMine()) {
        WhileEnabled(BowController::OnArrowFire, &HomingArrow::AddArrowToHomming);
    }
}

void HomingArrow::Attach() {
    ShowAt(arrowObject->Position());
    arrowObject->Get<HomingController>()->SetIsHoming(true);
    DestroyAfterLifetime();
}

// ArrowRain raises the same event for its extra arrows, so they come through here too.
void HomingArrow::AddArrowToHomming(Ref<SceneObject> arrow) {
    HomingController& homing = *arrow->Get<HomingController>();
    if (homing.IsMine()) {
        homing.SetIsHoming(true);
    }
}

} // namespace Halvesk
