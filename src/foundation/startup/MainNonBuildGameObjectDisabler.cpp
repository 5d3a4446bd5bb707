/*
 * Swaps two lists of objects as the scene wakes, if the static flag is set by then; a later change
 * of the flag does nothing here.
 */
#include "foundation/startup/MainNonBuildGameObjectDisabler.h"

#include "platform/system/Log.h"

namespace Halvesk {

void MainNonBuildGameObjectDisabler::Awake() {
    if (!shouldHideNonBuildGameObjects) {
        return;
    }
    Log::Info("Main disable gameobjects !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
    for (const Ref<SceneObject>& object : objectsToDisable) {
        // A lost reference is logged and passed over, so the rest are still hidden.
        if (object) {
            object->SetActive(false);
        } else {
            Log::Error("Reference to gameobject lost, set it in inspector");
        }
    }
    for (const Ref<SceneObject>& object : objectsToEnable) {
        object->SetActive(true);
    }
}

} // namespace Halvesk
