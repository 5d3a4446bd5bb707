/*
 * Passes the escort's countdown from the death controller to the wave screen while this component
 * is enabled.
 */
#include "player/death/PlayerDeathUIWave.h"

#include "platform/system/Strings.h"
#include "player/death/PlayerDeathControllerWave.h"
#include "ui/localization/ExtraText.h"
#include "ui/match/WavesUI.h"

namespace Halvesk {

void PlayerDeathUIWave::Enabled() {
    WhileEnabled(playerDeathController->OnRespawnTimerChanged, &PlayerDeathUIWave::ShowRespawnTimer);
}

void PlayerDeathUIWave::ShowRespawnTimer(float timerValue) {
    // Each timer value gets its own 0.3 second message, so the text disappears soon after the
    // values stop.
    constexpr float respawnTimerMessageDuration = 0.3f;
    WavesUI::Instance()->ShowMessageLocally(Format(ExtraText("txtRespawnIn"), timerValue), respawnTimerMessageDuration);
}

} // namespace Halvesk
