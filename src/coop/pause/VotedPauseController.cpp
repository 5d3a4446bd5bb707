/*
 * Runs a timed break after a wave: the master starts it when one is scheduled, counts it down and
 * ends it at zero. Streamed values pass through the same setters as local ones, so both raise the
 * same events.
 */
#include "coop/pause/VotedPauseController.h"

#include "coop/waves/WavesController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/network/Network.h"

namespace Halvesk {

void VotedPauseController::SetIsActive(bool active) {
    // Setting the same value again does nothing, so repeated values raise no events.
    if (std::exchange(isActive, active) == active) {
        return;
    }
    if (active) {
        WavesController::Instance()->SetTimeDelayForNextWave(fullPauseTimeInSecondsLeft);
    } else {
        OnVotedPauseFinish();
    }
    OnActiveChange();
}

void VotedPauseController::SetFullPauseTimeInSecondsLeft(float seconds) {
    if (std::exchange(fullPauseTimeInSecondsLeft, seconds) == seconds) {
        return;
    }
    // The exact comparison works because Update clamps at zero: with 0.01 left and a frame of
    // 0.02, max(-0.01, 0) gives 0.
    if (Network::IsMaster() && seconds == 0) {
        SetIsActive(false);
    }
    OnTimeLeftChange();
}

void VotedPauseController::Pause() {
    willPauseAfterWave = false;
    // The time must be filled in before activation, since SetIsActive hands it to the waves
    // controller as the delay.
    SetFullPauseTimeInSecondsLeft(fullPauseTimeInSeconds);
    SetIsActive(true);
}

void VotedPauseController::Enabled() {
    if (GameInfoCore::IsPauseVotingEnabled) {
        WhileEnabled(WavesController::OnWaveEnded, &VotedPauseController::PauseIfScheduled);
    } else {
        SetEnabled(false);
    }
}

void VotedPauseController::Update() {
    if (isActive && Network::IsMaster()) {
        SetFullPauseTimeInSecondsLeft(std::max(fullPauseTimeInSecondsLeft - Time::Delta(), 0.0f));
    }
}

void VotedPauseController::Exchange(Stream& stream) {
    stream.Value(willPauseAfterWave);
    stream.Value(isActive, this, &VotedPauseController::SetIsActive);
    stream.Value(fullPauseTimeInSecondsLeft, this, &VotedPauseController::SetFullPauseTimeInSecondsLeft);
}

void VotedPauseController::PauseIfScheduled() {
    if (willPauseAfterWave && Network::IsMaster()) {
        Pause();
    }
}

} // namespace Halvesk
