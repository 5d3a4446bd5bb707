/*
 * Switches the flocks off once the wave index passes the limit, checking first at waking and then
 * at each change the waves report.
 */
#include "environment/toggles/FlockEnablingController.h"

#include "coop/waves/WavesController.h"

namespace Halvesk {

void FlockEnablingController::Awake() {
    if (wavesController) {
        UpdateFlockEnabled(wavesController->ActiveWaveIndex());
    }
    WavesController::OnActiveWaveIndexChange.Add(this, &FlockEnablingController::UpdateFlockEnabled);
}

void FlockEnablingController::Destroyed() {
    WavesController::OnActiveWaveIndexChange.Remove(this, &FlockEnablingController::UpdateFlockEnabled);
}

void FlockEnablingController::UpdateFlockEnabled(int waveIndex) {
    // Index 18 keeps the birds and 19 sends them off; a lower index later does not bring them
    // back.
    if (waveIndex > maxFlockWaveIndex && flocks) {
        flocks->SetActive(false);
    }
}

} // namespace Halvesk
