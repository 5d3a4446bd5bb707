/*
 * Ties the wave loop to the cart's progress. The active wave's index is also used as a stage
 * index, and that stage's gate decides whether the wave may end early and whether the next may
 * start. The spawn delay calculator works apart from this and needs its initialization before each
 * wave.
 */
#include "coop/escort/PayloadRules.h"

#include "coop/escort/PayloadGate.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/waves/WavesController.h"

namespace Halvesk {
namespace {

/// The gate of the stage whose wave the loop plays; empty outside the stages.
bool IsActiveStageGateOpen(const PayloadStageController& stages) {
    const int index = WavesController::Instance()->ActiveWaveIndex();
    if (index < 0 || index > stages.MaxStageIndex()) {
        return false;
    }
    const Ref<PayloadGate> gate = stages.PayloadStages()[index].Gate();
    return gate && gate->IsOpen();
}

} // namespace

bool PayloadWavesSpawningConditions::CheckIfWaveSurvived(const std::vector<Ref<EnemyInfo>>& activeEnemies,
                                                         bool isSpawningDone, bool waitingForNextWave,
                                                         bool isWaveInitialized) {
    if (waitingForNextWave) {
        return false;
    }
    if (isSpawningDone && activeEnemies.empty() && isWaveInitialized) {
        return true;
    }
    // Once the wave is initialized, an open gate ends it even with enemies alive or still to
    // spawn.
    return isWaveInitialized && IsActiveStageGateOpen(*payloadStageController);
}

float PayloadOrcSpawnTimeDelayCalculator::CalculateSpawnDelayStep() {
    // The step is added before returning, so four enemies with delays from 1 to 3 get 1.5, 2, 2.5
    // and 3.
    currentDelayBetweenSpawns += spawnDelayStep;
    return currentDelayBetweenSpawns;
}

void PayloadOrcSpawnTimeDelayCalculator::InitializeSpawnDelayStep(int numberOfOrcsInWave, float minDelay,
                                                                  float maxDelay) {
    currentDelayBetweenSpawns = minDelay;
    spawnDelayStep = numberOfOrcsInWave > 0 ? (maxDelay - minDelay) / static_cast<float>(numberOfOrcsInWave) : 0;
}

bool PayloadNextWaveCondition::CanStartNextWave() {
    // The comparison is strict: with three stages the highest index is 2, so wave 2 has no
    // successor.
    return IsActiveStageGateOpen(*payloadStageController) &&
           WavesController::Instance()->ActiveWaveIndex() < payloadStageController->MaxStageIndex();
}

} // namespace Halvesk
