/*
 * Starts the match clock, the first stage, the waves and the cart together, and ends the match
 * when either the last stage is finished or the cart dies. Both endings share one handler. It
 * starts the restart countdown wherever the event arrives, but leaves stopping the clock and
 * declaring the game over to the master.
 */
#include "coop/escort/PayloadController.h"

#include "coop/escort/CartController.h"
#include "coop/escort/CartParts.h"
#include "coop/escort/PayloadGameTimeController.h"
#include "coop/escort/PayloadStageController.h"
#include "coop/match/WaveMatchController.h"
#include "foundation/time/Timer.h"
#include "platform/network/Network.h"

namespace Halvesk {

void PayloadController::StartPayloadMatch() {
    gameDurationTimer->StartCountingUp(true);
    payloadStageController->StartStage(0);
    WaveMatchController::Instance()->StartWaveMatch();
    if (const Ref<CartController> cart = CartController::Instance()) {
        cart->SetIsRunning(true);
    }
}

void PayloadController::Awake() {
    TryClaimInstance();
    payloadStageController->OnLastStageFinished.Add(this, &PayloadController::FinishGameOnMaster);
    CartController::OnCartDied.Add(this, &PayloadController::FinishGameOnMaster);
}

void PayloadController::Start() {
    if (Network::IsMaster()) {
        cartSpawnController->SpawnCart();
    }
}

void PayloadController::Destroyed() {
    // OnCartDied is static and outlives this component, so the handler must be taken off here or
    // it would be left pointing at a destroyed object.
    CartController::OnCartDied.Remove(this, &PayloadController::FinishGameOnMaster);
}

void PayloadController::FinishGameOnMaster() {
    if (const Ref<PayloadGameTimeController> clock = PayloadGameTimeController::Instance()) {
        clock->StartGameRestartCountdown();
    }
    if (Network::IsMaster()) {
        gameDurationTimer->StopCounting();
        WaveMatchController::Instance()->GameOver();
    }
}

} // namespace Halvesk
