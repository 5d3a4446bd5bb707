/*
 * Compares the runtime once, in Awake, and on a match gives all the listed objects the same active
 * state.
 */
#include "foundation/startup/PlatfromDependentActivator.h"

#include "foundation/game/GameInfoCore.h"

namespace Halvesk {

void PlatfromDependentActivator::Awake() {
    if (GameInfoCore::VRPlatform() != platformToChangeActivityOn) {
        return;
    }
    for (const Ref<SceneObject>& item : itemsToChangeActivity) {
        item->SetActive(activityValueToSet);
    }
}

} // namespace Halvesk
