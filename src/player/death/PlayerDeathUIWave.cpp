#include "player/death/PlayerDeathUIWave.h"

#include "platform/system/Strings.h"
#include "player/death/PlayerDeathControllerWave.h"
#include "ui/match/WavesUI.h"

namespace Halvesk {

void PlayerDeathUIWave::Enabled() {
    WhileEnabled(playerDeathController->OnRespawnTimerChanged, &PlayerDeathUIWave::ShowRespawnTimer);
}

void PlayerDeathUIWave::ShowRespawnTimer(float timerValue) {
    constexpr float respawnTimerMessageDuration = 0.3f;
    WavesUI::Instance()->ShowMessageLocally(Format("Respawn in {0} seconds", timerValue), respawnTimerMessageDuration);
}

} // namespace Halvesk
