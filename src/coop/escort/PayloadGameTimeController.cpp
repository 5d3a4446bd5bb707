/*
 * Publishes the match's length and, once the match is over, the time left until the map vote. The
 * master copies both from its timers every frame and sends them with the over flag, and the other
 * clients take them in through the setters. Each client checks the countdown itself and opens the
 * vote when it reaches the threshold. A client that becomes master carries on both timers from the
 * values it last held.
 */
#include "coop/escort/PayloadGameTimeController.h"

#include "coop/match/WaveMatchController.h"
#include "foundation/time/Timer.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/network/Network.h"
#include "platform/widgets/Text.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {

Ref<PayloadGameTimeController> PayloadGameTimeController::Instance() {
    if (!instance) {
        instance = Scenes::Find<PayloadGameTimeController>();
    }
    return instance;
}

void PayloadGameTimeController::SetGameDurationTime(float seconds) {
    // Update calls this every frame on the master, so an unchanged value returns early and
    // listeners hear only real changes.
    if (seconds == gameDurationTime) {
        return;
    }
    gameDurationTime = seconds;
    OnTimeChanged(seconds);
}

void PayloadGameTimeController::SetTimeToRestartGame(float seconds) {
    timeToRestartGame = seconds;
    if (isOver) {
        RefreshText();
    }
}

void PayloadGameTimeController::StartGameRestartCountdown() {
    // Alone, the game-over window stays until the player chooses; there is no vote to count down to.
    if (Network::IsOffline()) {
        return;
    }
    SetTimeToRestartGame(fullTimeToRestart);
    timeToRestartGameText->SetEnabled(true);
    if (Network::IsMaster()) {
        gameRestartTimer->SetTimeInSeconds(fullTimeToRestart, true);
        isOver = true;
    }
}

void PayloadGameTimeController::Awake() {
    gameTime = 0;
    instance = this;
}

void PayloadGameTimeController::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, [this](Ref<NetworkPlayer>) { MasterSwitched(); });
}

void PayloadGameTimeController::Update() {
    gameTime += Time::Delta();
    if (Network::IsMaster() && timer && timer->IsCounting()) {
        SetGameDurationTime(timer->ActualTimeInSeconds());
    }
    if (!isOver) {
        return;
    }
    if (Network::IsMaster()) {
        SetTimeToRestartGame(gameRestartTimer->ActualTimeInSeconds());
        // Clearing the flag does not skip the vote check below in this frame, so a countdown that
        // jumps straight to 0 still opens the vote.
        if (timeToRestartGame == 0) {
            isOver = false;
        }
    }
    // The time stays under the threshold for many frames; the latch makes the vote start from here
    // only once.
    if (timeToRestartGame <= timeLeftFromResultsFinishToRestartGame && !hasFinishedCountingTimeToRestart) {
        if (!mapVotingController->HasVotingStarted()) {
            mapVotingController->SetHasVotingStarted(true);
        }
        hasFinishedCountingTimeToRestart = true;
    }
}

void PayloadGameTimeController::Exchange(Stream& stream) {
    // A master must not let received values replace its own clock, but it still reads all three,
    // in the order they are written, so that the stream stays aligned.
    if (stream.IsReading() && Network::IsMaster()) {
        float duration = 0;
        float restart = 0;
        bool over = false;
        stream.Value(duration);
        stream.Value(restart);
        stream.Value(over);
        return;
    }
    stream.Value(gameDurationTime, this, &PayloadGameTimeController::SetGameDurationTime);
    stream.Value(timeToRestartGame, this, &PayloadGameTimeController::SetTimeToRestartGame);
    stream.Value(isOver);
}

void PayloadGameTimeController::RefreshText() {
    // The text counts down to the vote, not to zero: with 16 seconds left it shows 15, and during
    // the last second it stays at 0. The plural test below uses the unreduced time, so at exactly
    // 2 the text shows 1 with the singular word.
    const float secondsLeft = std::max(timeToRestartGame - timeLeftFromResultsFinishToRestartGame, 0.0f);
    timeToRestartGameText->text =
        Format("{0} {1} {2}", LocalizedStringsCore::lbMapVotingWillStartIn,
               Timer::GetStringConvertTimeTostring(secondsLeft, TimeFormat::ss),
               timeToRestartGame > minPluralValue ? LocalizedStringsCore::lbSeconds : LocalizedStringsCore::lbSecond);
}

void PayloadGameTimeController::MasterSwitched() {
    if (!Network::IsMaster()) {
        return;
    }
    const Ref<WaveMatchController> match = WaveMatchController::Instance();
    // Update on the master publishes this timer, so it must go on from the last received length or
    // the published time would jump.
    if (match && match->State() == GameStateWave::Playing && timer) {
        timer->StartCountingUp(true);
        timer->SynchronizeTime(gameDurationTime);
    }
    if (isOver) {
        gameRestartTimer->SetTimeInSeconds(timeToRestartGame, true);
    }
}

} // namespace Halvesk
