#pragma once

#include "coop/match/GameTimeController.h"

namespace Halvesk {

class MapVotingController;
class Text;
class Timer;

/// The escort's clock: it publishes the match's length, and after the end counts down to the map vote.
class PayloadGameTimeController : public GameTimeController {
public:
    static constexpr float timeLeftFromResultsFinishToRestartGame = 1;
    static constexpr float fullTimeToRestart = 16;
    static constexpr int minPluralValue = 2;

    /// Whenever the match's length changes.
    Event<float> OnTimeChanged;

    // Set by the scene.
    Ref<Timer> timer;
    Ref<Timer> gameRestartTimer;
    Ref<Text> timeToRestartGameText;
    Ref<Halvesk::MapVotingController> mapVotingController;

    static Ref<PayloadGameTimeController> Instance();

    float GameDurationTime() const { return gameDurationTime; }
    void SetGameDurationTime(float seconds);
    float TimeToRestartGame() const { return timeToRestartGame; }
    void SetTimeToRestartGame(float seconds);
    bool IsOver() const { return isOver; }

    /// On every client, when the match has ended. Offline there is no vote to count down to.
    void StartGameRestartCountdown();

private:
    void Awake() override;
    void Enabled() override;
    void Update() override;
    void Exchange(Stream& stream) override;

    void RefreshText();
    void MasterSwitched();

    static inline Ref<PayloadGameTimeController> instance;

    bool isOver = false;
    bool hasFinishedCountingTimeToRestart = false;
    float timeToRestartGame = fullTimeToRestart;
    float gameDurationTime = 0;
};

} // namespace Halvesk
