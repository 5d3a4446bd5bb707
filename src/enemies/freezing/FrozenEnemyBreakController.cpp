/*
 * Hands the first blow to the breakable, and carries its direction and the broken flag over the
 * network.
 */
#include "enemies/freezing/FrozenEnemyBreakController.h"

#include <utility>

namespace Halvesk {

void FrozenEnemyBreakController::Break(const Vector3& direction) {
    breakHitDirection = direction;
    if (!std::exchange(isBroken, true)) {
        frozenEnemyBreakable->Break(direction);
    }
}

void FrozenEnemyBreakController::Exchange(Stream& stream) {
    // The direction travels ahead of the flag, so that Break below already has the received one.
    // Once broken, the copy keeps its own.
    stream.Value(breakHitDirection, [this](const Vector3& received) {
        if (!isBroken) {
            breakHitDirection = received;
        }
    });
    stream.Value(isBroken, [this](bool received) {
        if (received) {
            Break(breakHitDirection);
        }
    });
}

} // namespace Halvesk
