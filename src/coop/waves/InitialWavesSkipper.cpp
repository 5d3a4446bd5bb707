/*
 * Writes the skip count as the starting wave index if the room asks; otherwise leaves that index
 * alone.
 */
#include "coop/waves/InitialWavesSkipper.h"

#include "coop/match/WaveMatchController.h"
#include "foundation/rooms/RoomPropertiesController.h"

namespace Halvesk {

void InitialWavesSkipper::Start() {
    if (RoomPropertiesController::IsSkippingInitialWaves()) {
        WaveMatchController::Instance()->StartingWaveIndex = WavesToSkipCount;
    }
}

} // namespace Halvesk
