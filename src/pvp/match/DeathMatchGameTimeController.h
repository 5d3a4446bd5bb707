#pragma once

#include "coop/match/GameTimeController.h"
#include "platform/scene/SceneService.h"

namespace Halvesk {

class DeathmatchStartCountdownController;
class Text;
class Timer;
class TimerSound;

/// The deathmatch's clocks: the countdown to the start on every client, the match clock and the countdown to the map
/// vote on the master, whose readings stream to everybody.
class DeathMatchGameTimeController : public GameTimeController, public SceneService<DeathMatchGameTimeController> {
public:
    /// The results have been read and the next thing is due: the map vote or the tournament's room.
    static inline Event<> OnResultsAfterGameFinished;
    /// With the seconds left in the match.
    static inline Event<float> OnTimeToEndGameChange;
    static inline Event<> OnCountdownStart;
    /// This client's start countdown has ended.
    static inline Event<> OnOverTimeToStartGame;
    /// The match time is up. Raised on the master only.
    static inline Event<> OnGameOver;

    // Set by the scene.
    /// The match length, in minutes.
    int fullGameTime = 25;
    /// In seconds.
    int fullTimeToRestart = 16;
    Ref<Text> scoreboardTimeText;
    Ref<SceneObject> CountdownStartGameUI;
    Ref<Text> valueOfTimeToStartGameText;
    Ref<Text> timeToStartAndRestartTheGameText;
    Ref<Timer> timerFromGameStartButtonClick;
    Ref<Timer> timerInGame;
    Ref<Timer> timerRestartGame;
    Ref<TimerSound> timerSound;
    /// The lengths of the start countdown by the kind of room. The countdown itself counts `timeToStartGame`.
    Ref<DeathmatchStartCountdownController> deathmatchStartCountdownController;
    /// In seconds. While the countdown runs, its whole seconds left.
    float timeToStartGame = 5;

    /// The master's: tells every client to count down to the start.
    void StartCountingTimeToStart();
    void StartGameRestartCountdown();
    /// Starts the match timer once the master's time has arrived.
    void SetMatchLengthAfterSynchronization();
    void MatchLengthCountdown() { SetMatchLengthAfterSynchronization(); }
    void SynchronizeTimeToGameStart(float time);
    float GetPreciseTimeToGameStart() const;

    float TimeToStartGame() const { return timeToStartGame; }
    float TimeToEndGame() const { return timeToEndGame; }
    void SetTimeToEndGame(float seconds);
    int FullGameTime() const { return fullGameTime; }
    void SetFullGameTime(int minutes);
    float TimeToRestartGame() const { return timeToRestartGame; }
    void SetTimeToRestartGame(float seconds);
    bool IsPlaying() const { return isPlaying; }
    bool IsOver() const { return isOver; }

    static void DeclareCalls(RemoteCalls<DeathMatchGameTimeController>& calls);

private:
    void Awake() override;
    void Enabled() override;
    void Start() override;
    void Update() override;
    void Exchange(Stream& stream) override;

    void RpcSynchronizeStarGame(Sender sender);
    void HideCountdown();
    void StartSecondChanged();
    void UpdateTimeToStart();
    void StartSecondToLast();
    void StartFinished();
    void StartMatchClock();
    void MatchMinuteChanged();
    void MasterSwitched();
    void ShowRestartCaption();
    void SetStartNumber();
    int MatchMinutes() const;
    Routine AlignMatchClock();

    float timeToEndGame = 0;
    float timeToRestartGame = 16;
    bool isPlaying = false;
    bool isOver = false;
    bool resultsAfterGameFinished = false;
    bool isTimerSynchronized = false;
    int shownSecondsLeft = -1;
};

} // namespace Halvesk
