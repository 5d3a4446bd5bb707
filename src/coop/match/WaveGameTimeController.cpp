/*
 * Advances the match clock and, after an online match, counts down to the map vote. Once the
 * statistics have arrived, the master marks the match as over and starts the timer on all clients.
 * From then on its Update copies the timer into the remaining time, which the stream carries to
 * the others, and finally opens the vote.
 */
#include "coop/match/WaveGameTimeController.h"

#include "coop/match/WaveMatchController.h"
#include "foundation/time/Timer.h"
#include "lobby/mapvote/MapVotingController.h"
#include "platform/network/Network.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "progression/statistics/GameOverStatsDisplayer.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {
namespace {

constexpr float SecondsWithPlayerTitles = 30;
/// The vote opens this long before the countdown ends.
constexpr float VoteLead = 1;

} // namespace

void WaveGameTimeController::DeclareCalls(RemoteCalls<WaveGameTimeController>& calls) {
    calls.Add<&WaveGameTimeController::RpcSynchronizeStartTimer>("RpcSynchronizeStartTimer", From::Master);
}

void WaveGameTimeController::SetTimeToRestartGame(float seconds) {
    timeToRestartGame = seconds;
    if (!isOver) {
        return;
    }
    // The text counts down to the vote, not to the timer's end, so it goes blank one second early.
    if (seconds <= VoteLead) {
        newGameWillStartIn->text = "";
        return;
    }
    // At 29.4 seconds left, 28.4 remain to the vote and "29" is shown. At 2 or less the number is
    // 01, hence the singular word.
    newGameWillStartIn->text =
        Format("{0} {1:00} {2}", LocalizedStringsCore::lbMapVotingWillStartIn, CeilToInt(seconds - VoteLead) % 60,
               seconds > 2 ? LocalizedStringsCore::lbSeconds : LocalizedStringsCore::lbSecond);
}

void WaveGameTimeController::StartCountingTimeToMapVoteWithPlayerTitles() {
    if (Network::IsMaster()) {
        isOver = true;
        timeToRestartGame = SecondsWithPlayerTitles;
        // Every client runs its own timer, so one that becomes master halfway can go on from it.
        Call<&WaveGameTimeController::RpcSynchronizeStartTimer>(To::All, SecondsWithPlayerTitles);
    }
}

void WaveGameTimeController::Enabled() {
    WhileEnabled(WaveMatchController::OnGameFinished, &WaveGameTimeController::SetMapVoteCouting);
}

void WaveGameTimeController::Update() {
    // Runs on every client; only the countdown below belongs to the master.
    gameTime += Time::Delta();
    if (!isOver || !Network::IsMaster()) {
        return;
    }
    SetTimeToRestartGame(restartCounterTimer->ActualTimeInSeconds());
    if (timeToRestartGame <= VoteLead && !mapVotingController->HasVotingStarted()) {
        mapVotingController->SetHasVotingStarted(true);
        // Ends the countdown, so Update does not come back to the vote.
        isOver = false;
    }
}

void WaveGameTimeController::Exchange(Stream& stream) {
    // Sent before the time, because the time's setter reads it to decide whether to draw the text.
    stream.Value(isOver);
    stream.Value(timeToRestartGame, this, &WaveGameTimeController::SetTimeToRestartGame);
}

void WaveGameTimeController::SetMapVoteCouting() {
    if (!Network::IsOffline()) {
        StartRoutine(CountDownOnceStatsArrive());
    }
}

Routine WaveGameTimeController::CountDownOnceStatsArrive() {
    // On every client: one that becomes the master after the feats arrived, before the countdown began, starts it.
    co_await Until([this] {
        // The isOver check keeps a new master from restarting a countdown that is already running.
        return gameOverStatsDisplayer->StatsReceived() && Network::IsMaster() && !isOver &&
               !mapVotingController->HasVotingStarted();
    });
    StartCountingTimeToMapVoteWithPlayerTitles();
}

void WaveGameTimeController::RpcSynchronizeStartTimer(float time) {
    newGameWillStartIn->SetEnabled(true);
    restartCounterTimer->SetTimeInSeconds(time, true);
}

} // namespace Halvesk
