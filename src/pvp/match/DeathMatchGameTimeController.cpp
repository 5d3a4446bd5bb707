/*
 * Runs three timers: to the start, through the match and to the restart. The master's call starts
 * the first on every client, and its end starts the match clock and raises OnOverTimeToStartGame.
 * From then on the master's Update copies its timers into timeToEndGame and timeToRestartGame,
 * which Exchange carries to the others. When the match clock reaches 0 the master raises
 * OnGameOver, whose listener is expected to start the restart timer before Update goes on to read
 * it.
 */
#include "pvp/match/DeathMatchGameTimeController.h"

#include "environment/sound/TimerSound.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "foundation/time/Timer.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "platform/widgets/Text.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <cmath>

namespace Halvesk {
namespace {

/// The results are over, and the vote opens, this long before the restart countdown ends.
constexpr float timeLeftFromResultsFinishToRestartGame = 1;
/// Above this many seconds the unit is plural.
constexpr float minPluralValue = 2;
constexpr int secondsPerMinute = 60;

// The helpers accept an unset reference and do nothing, so a scene may leave out a text or an
// object.
void Show(const Ref<Text>& text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetActive(const Ref<Text>& text, bool active) {
    if (text) {
        text->Object().SetActive(active);
    }
}

std::string TimeLeftLine(float seconds) {
    return LocalizedStringsCore::lbTimeLeft + ": " + Timer::GetStringConvertTimeTostring(seconds, TimeFormat::mmss);
}

} // namespace

void DeathMatchGameTimeController::DeclareCalls(RemoteCalls<DeathMatchGameTimeController>& calls) {
    // Only the master starts the match; a start from anybody else is dropped, on his own client too.
    calls.Add<&DeathMatchGameTimeController::RpcSynchronizeStarGame>("RpcSynchronizeStarGame", From::Master);
}

void DeathMatchGameTimeController::Awake() {
    ClaimInstance();
    gameTime = 0;
}

void DeathMatchGameTimeController::Enabled() {
    WhileEnabled(Network::OnMasterSwitched, &DeathMatchGameTimeController::MasterSwitched);
    Timer& start = *timerFromGameStartButtonClick;
    WhileEnabled(start.OnSecondChanged, &DeathMatchGameTimeController::StartSecondChanged);
    WhileEnabled(start.SecondToLast, &DeathMatchGameTimeController::StartSecondToLast);
    WhileEnabled(start.OnCountdownFinish, &DeathMatchGameTimeController::StartFinished);
    WhileEnabled(timerInGame->OnMinuteChanged, &DeathMatchGameTimeController::MatchMinuteChanged);
}

void DeathMatchGameTimeController::Start() {
    SetActive(CountdownStartGameUI, false);
    // Handing the field to its own setter writes the scoreboard line before the match: 25 minutes
    // show as 1500 seconds in mm:ss form.
    SetFullGameTime(fullGameTime);
    Show(timeToStartAndRestartTheGameText, LocalizedStringsCore::lbTheGameWillStartIn);
}

void DeathMatchGameTimeController::StartCountingTimeToStart() {
    if (Network::IsMaster()) {
        Log::Info("Counting started at time: {}", Time::Now());
        Call<&DeathMatchGameTimeController::RpcSynchronizeStarGame>(To::All);
    }
}

void DeathMatchGameTimeController::RpcSynchronizeStarGame(Sender) {
    // The room's own state decides: once it says Playing, a further start must not bring the
    // countdown back over a running match.
    if (RoomPropertiesController::GetGameState() == GameStates::Playing) {
        return;
    }
    timerFromGameStartButtonClick->SetTimeInSeconds(timeToStartGame, true);
    SetActive(CountdownStartGameUI, true);
    SetActive(valueOfTimeToStartGameText, true);
    Show(timeToStartAndRestartTheGameText, LocalizedStringsCore::lbTheGameWillStartIn);
    SetStartNumber();
    OnCountdownStart();
}

void DeathMatchGameTimeController::SetStartNumber() {
    // Rounding up shows a second until it has fully passed: 4.2 reads 5. The lower bound keeps a
    // reading below 0 from showing as a negative number.
    Show(valueOfTimeToStartGameText,
         std::to_string(CeilToInt(std::max(timerFromGameStartButtonClick->ActualTimeInSeconds(), 0.0f))));
}

void DeathMatchGameTimeController::StartSecondChanged() {
    // A change raised while the timer is not counting must not touch the number, the streamed time
    // or the sound.
    if (!timerFromGameStartButtonClick->IsCounting()) {
        return;
    }
    SetStartNumber();
    UpdateTimeToStart();
    // The tick plays only while GetSeconds is above 1; the closing sound has its own event,
    // handled by StartSecondToLast.
    if (timerFromGameStartButtonClick->GetSeconds() > 1 && timerSound) {
        timerSound->CreateDestroySoundLoop();
    }
}

void DeathMatchGameTimeController::UpdateTimeToStart() {
    // This field is streamed, and a reading client passes it to its own start timer, so each whole
    // second also pulls the countdowns together.
    timeToStartGame = static_cast<float>(timerFromGameStartButtonClick->GetSeconds());
}

void DeathMatchGameTimeController::StartSecondToLast() {
    if (timerSound) {
        timerSound->CreateDestroySoundEnd();
    }
}

void DeathMatchGameTimeController::StartFinished() {
    HideCountdown();
    // The clock is started on both sides of the event: listeners find it running, and the second
    // start puts it back to the full length once they are done.
    StartMatchClock();
    OnOverTimeToStartGame();
    if (timerSound) {
        timerSound->CreateDestroySoundTeleport();
    }
    // From here the master's Update ends the match on a reading of 0, so the match clock has to be
    // running by the time it next looks.
    isPlaying = true;
    StartMatchClock();
}

void DeathMatchGameTimeController::HideCountdown() {
    SetActive(CountdownStartGameUI, false);
}

void DeathMatchGameTimeController::StartMatchClock() {
    timerInGame->SetTimeInMinutes(static_cast<float>(fullGameTime), true);
}

void DeathMatchGameTimeController::SetMatchLengthAfterSynchronization() {
    StartRoutine(AlignMatchClock());
}

// Waits for the first usable time from the master, then sets this client's clock to it. If this
// client becomes the master while waiting, the wait ends and its own clock is left alone.
Routine DeathMatchGameTimeController::AlignMatchClock() {
    // The master's own clock is the one that counts.
    co_await Until([this] { return isTimerSynchronized || Network::IsMaster(); });
    if (!Network::IsMaster()) {
        timerInGame->SetTimeInSeconds(timeToEndGame, true);
    }
}

void DeathMatchGameTimeController::SynchronizeTimeToGameStart(float time) {
    timerFromGameStartButtonClick->SynchronizeTime(time);
}

float DeathMatchGameTimeController::GetPreciseTimeToGameStart() const {
    return timerFromGameStartButtonClick->ActualTimeInSeconds();
}

void DeathMatchGameTimeController::SetTimeToEndGame(float seconds) {
    timeToEndGame = seconds;
    if (isPlaying) {
        // The line shows whole seconds, and is written only when they change.
        if (const int shown = CeilToInt(seconds); shown != shownSecondsLeft) {
            shownSecondsLeft = shown;
            Show(scoreboardTimeText, TimeLeftLine(seconds));
        }
        OnTimeToEndGameChange(seconds);
    }
}

void DeathMatchGameTimeController::SetFullGameTime(int minutes) {
    fullGameTime = minutes;
    // Once the match is playing or over, the line belongs to SetTimeToEndGame, and a new length
    // must not overwrite it.
    if (!isPlaying && !isOver) {
        Show(scoreboardTimeText, TimeLeftLine(static_cast<float>(minutes * secondsPerMinute)));
    }
}

void DeathMatchGameTimeController::SetTimeToRestartGame(float seconds) {
    timeToRestartGame = seconds;
    if (isOver) {
        ShowRestartCaption();
    }
}

// Counts down to the vote and not to the end of the timer, hence the 1 taken off. At 10 seconds
// the caption says 9 with the plural unit, at exactly 2 it says 1 with the singular, and from 1
// down it says that the vote or the move is starting.
void DeathMatchGameTimeController::ShowRestartCaption() {
    const bool isTournament = TournamentRoomPropertiesController::IsInTournamentRoom();
    if (timeToRestartGame > timeLeftFromResultsFinishToRestartGame) {
        Show(timeToStartAndRestartTheGameText,
             Format("{0} {1} {2}",
                    isTournament ? LocalizedStringsCore::lbMovingToTournamentLobbyIn
                                 : LocalizedStringsCore::lbMapVotingWillStartIn,
                    Timer::GetStringConvertTimeTostring(timeToRestartGame - 1, TimeFormat::ss),
                    timeToRestartGame > minPluralValue ? LocalizedStringsCore::lbSeconds
                                                       : LocalizedStringsCore::lbSecond));
    } else {
        Show(timeToStartAndRestartTheGameText,
             isTournament ? LocalizedStringsCore::lbMovingToTournamentLobby : LocalizedStringsCore::lbVotingStarting);
    }
}

void DeathMatchGameTimeController::StartGameRestartCountdown() {
    SetActive(CountdownStartGameUI, true);
    SetActive(timeToStartAndRestartTheGameText, true);
    SetActive(valueOfTimeToStartGameText, false);
    // Other clients start no timer here; their caption follows the streamed timeToRestartGame.
    if (Network::IsMaster()) {
        timerRestartGame->SetTimeInSeconds(static_cast<float>(fullTimeToRestart), true);
    }
}

void DeathMatchGameTimeController::Update() {
    gameTime += Time::Delta();
    if (Network::IsMaster() && isPlaying) {
        SetTimeToEndGame(timerInGame->ActualTimeInSeconds());
        // The timer stops at exactly 0.
        if (timeToEndGame == 0) {
            Log::Banner("Death Match time finished");
            // The event comes before the flags because DeathMatchController answers it by starting
            // the restart timer. The next block reads that timer in this same frame, and a reading
            // of 0 would clear isOver at once.
            OnGameOver();
            isPlaying = false;
            isOver = true;
        }
    }
    if (Network::IsMaster() && isOver && !isPlaying) {
        timeToRestartGame = timerRestartGame->ActualTimeInSeconds();
        ShowRestartCaption();
        if (timeToRestartGame == 0) {
            isOver = false;
        }
    }
    // This check runs on every client, on the master's own reading or on the streamed one. The
    // default of 16 keeps it from passing before a reading has arrived, and the flag, which is not
    // cleared in this class, lets the event out once.
    if (isOver && timeToRestartGame <= timeLeftFromResultsFinishToRestartGame && !resultsAfterGameFinished) {
        resultsAfterGameFinished = true;
        OnResultsAfterGameFinished();
    }
}

int DeathMatchGameTimeController::MatchMinutes() const {
    // Seconds are rounded up before the division, so a minute counts until it has fully passed:
    // 1439.2 seconds become 1440 and give 24. The remainder keeps the result between 0 and 59.
    return CeilToInt(timerInGame->ActualTimeInSeconds()) / secondsPerMinute % secondsPerMinute;
}

void DeathMatchGameTimeController::MatchMinuteChanged() {
    // The timer raises this before it takes the new count, so the lobby reads the minutes that began.
    if (Network::IsMaster()) {
        RoomPropertiesController::SetGameTime(timerInGame->GetMinutes());
    }
}

void DeathMatchGameTimeController::MasterSwitched() {
    // Only the master's restart timer was running. Each client sets its own from the last known
    // value, so whichever is now the master goes on from there instead of reading an idle timer.
    if (isOver) {
        timerRestartGame->SetTimeInSeconds(timeToRestartGame, true);
    }
    if (Network::IsMaster()) {
        RoomPropertiesController::SetGameTime(MatchMinutes());
    }
}

void DeathMatchGameTimeController::Exchange(Stream& stream) {
    // Writer and reader share this order, so a value added or moved here shifts it for both ends.
    stream.Value(timeToEndGame, this, &DeathMatchGameTimeController::SetTimeToEndGame);
    stream.Value(fullGameTime, this, &DeathMatchGameTimeController::SetFullGameTime);
    stream.Value(isPlaying);
    stream.Value(isOver);
    stream.Value(timeToRestartGame, [this](float seconds) {
        timeToRestartGame = seconds;
        if (isOver) {
            ShowRestartCaption();
        }
    });
    stream.Value(timeToStartGame, [this](float seconds) {
        timeToStartGame = seconds;
        SynchronizeTimeToGameStart(seconds);
    });
    // The master fills timeToEndGame only while a match is playing, so 0 can mean that no time has
    // come yet. The first other value releases AlignMatchClock.
    if (stream.IsReading() && !isTimerSynchronized && timeToEndGame != 0) {
        isTimerSynchronized = true;
    }
}

} // namespace Halvesk
