/*
 * Latches the frozen state of an enemy and, on the change to frozen, runs the freezable before it
 * raises the event.
 */
#include "enemies/freezing/FreezeController.h"

namespace Halvesk {

void FreezeController::SetIsFrozen(bool value) {
    if (value == isFrozen || isFreezeResistant) {
        return;
    }
    // Set before Freeze is called, because code reached from there already asks IsFrozen.
    isFrozen = value;
    if (isFrozen) {
        freezable->Freeze();
        OnFreeze();
    }
}

void FreezeController::Exchange(Stream& stream) {
    // A received false cannot thaw this copy, as true || false stays true.
    stream.Value(isFrozen, [this](bool received) { SetIsFrozen(isFrozen || received); });
}

} // namespace Halvesk
