/*
 * Waits for secondsToDestroy, then hands the object to the scene's pool, which must have woken by
 * then.
 */
#include "foundation/pools/PrefabPoolElementAfterTimeDestroyer.h"

#include "foundation/pools/PrefabPoolController.h"

namespace Halvesk {

Routine PrefabPoolElementAfterTimeDestroyer::ReturnAfterTime() {
    co_await Seconds(secondsToDestroy);
    PrefabPoolController::Instance()->DestroyPoolElement(Object());
}

} // namespace Halvesk
