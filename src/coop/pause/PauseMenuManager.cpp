/*
 * The first pause menu to wake claims the service; a later one logs an error and destroys its
 * object.
 */
#include "coop/pause/PauseMenuManager.h"

#include "platform/system/Log.h"

namespace Halvesk {

void PauseMenuManager::Awake() {
    if (!TryClaimInstance()) {
        Log::Error("There is more than one instance of PauseMenuManager in scene {}. Destroying additional one",
                   Scenes::Active().Name());
        Object().Destroy();
    }
}

} // namespace Halvesk
