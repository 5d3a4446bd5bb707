/*
 * Creates the shared host of the frame callbacks in the active scene when none exists.
 */
#include "foundation/time/UpdateCaller.h"

#include "platform/scene/Scenes.h"

namespace Halvesk {

UpdateCaller& UpdateCaller::Host() {
    if (!instance) {
        instance = Scenes::Active().Add("UpdateCaller").Add<UpdateCaller>();
    }
    return *instance;
}

} // namespace Halvesk
