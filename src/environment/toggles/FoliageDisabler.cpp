/*
 * Polls the wave each frame: index 14 counts as wave 15, past the limit of 14, and switches the
 * object off.
 */
#include "environment/toggles/FoliageDisabler.h"

#include "coop/waves/WavesController.h"

namespace Halvesk {

void FoliageDisabler::Update() {
    const Ref<WavesController> waves = WavesController::Instance();
    if (waves && waves->ActiveWaveIndex() + 1 > waveToDisableFoliage) {
        Object().SetActive(false);
    }
}

} // namespace Halvesk
