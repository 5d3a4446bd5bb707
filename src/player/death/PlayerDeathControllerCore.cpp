/*
 * Raises the static death events on the owning client; on other copies these calls do nothing.
 */
#include "player/death/PlayerDeathControllerCore.h"

namespace Halvesk {

void PlayerDeathControllerCore::CallOnDeathStart() {
    if (IsMine()) {
        OnDeathStart();
    }
}

void PlayerDeathControllerCore::CallOnDeathEnd() {
    if (IsMine()) {
        OnDeathEnd();
    }
}

} // namespace Halvesk
