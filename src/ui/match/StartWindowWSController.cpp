#include "ui/match/StartWindowWSController.h"

#include "coop/match/WaveMatchController.h"

namespace Halvesk {

void StartWindowWSController::OnStartGame() {
    WaveMatchController::Instance()->StartWaveMatch();
}

} // namespace Halvesk
