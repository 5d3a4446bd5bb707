/*
 * Advances the escort from stage to stage. On the master, an ended wave starts the stage after it;
 * the other clients receive the index through Exchange, which passes it to the same setter.
 * SetCurrentStageIndex then starts the local change of platforms and scenes and tells the
 * listeners.
 */
#include "coop/escort/PayloadStageController.h"

#include "coop/escort/PayloadFloatingTextsController.h"
#include "coop/escort/PayloadGate.h"
#include "coop/escort/PayloadStageChanger.h"
#include "coop/waves/WavesController.h"
#include "foundation/match/MatchSceneController.h"
#include "platform/system/Log.h"

namespace Halvesk {

Ref<PayloadStageController> PayloadStageController::Instance() {
    if (!instance) {
        instance = Scenes::Find<PayloadStageController>();
    }
    return instance;
}

void PayloadStageController::SetCurrentStageIndex(int value) {
    // With three stages the highest index is 2, so the end of wave 2 asks for stage 3 and changes
    // nothing.
    if (value < 0 || value == currentStageIndex || value > MaxStageIndex()) {
        return;
    }
    // From the initial -1 there is no stage to leave, so lastStageIndex stays empty; a step from 0
    // to 1 sets it to 0.
    if (currentStageIndex >= 0) {
        lastStageIndex = currentStageIndex;
    }
    // Set before the calls below, so that code they reach gets the new stage from CurrentStage.
    currentStageIndex = value;
    if (value != 0) {
        payloadFloatingTextsController->ShowMessageBetweenStages();
    }
    payloadStageChanger->ChangeStage(value == 0);
    OnStageChanged(value);
}

const PayloadStage* PayloadStageController::CurrentStage() const {
    return currentStageIndex >= 0 && currentStageIndex <= MaxStageIndex() ? &payloadStages[currentStageIndex] : nullptr;
}

const PayloadStage* PayloadStageController::LastStage() const {
    return lastStageIndex ? &payloadStages[*lastStageIndex] : nullptr;
}

void PayloadStageController::StartStage(int stageIndex) {
    if (Network::IsMaster() && !(matchSceneController && matchSceneController->IsDisconnecting)) {
        SetCurrentStageIndex(stageIndex);
    }
}

void PayloadStageController::Awake() {
    // Returning before the subscriptions keeps a duplicate from answering the end of a wave as
    // well.
    if (instance && instance != this) {
        Log::Error("There is more than one instance of payload stage controller. Destroying additional one.");
        Destroy();
        return;
    }
    instance = this;
    WavesController::OnWaveEnded.Add(this, &PayloadStageController::StartStageAction);
    if (!payloadStages.empty() && payloadStages.back().gate) {
        payloadStages.back().gate->OnGateOpened.Add(this, &PayloadStageController::CallOnLastStageFinished);
    }
}

void PayloadStageController::Destroyed() {
    WavesController::OnWaveEnded.Remove(this, &PayloadStageController::StartStageAction);
    // A duplicate being destroyed must leave the registered instance in place.
    if (instance == this) {
        instance = nullptr;
    }
}

void PayloadStageController::Exchange(Stream& stream) {
    stream.Value(currentStageIndex, this, &PayloadStageController::SetCurrentStageIndex);
}

} // namespace Halvesk
