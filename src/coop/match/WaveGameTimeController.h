#pragma once

#include "coop/match/GameTimeController.h"

namespace Halvesk {

class GameOverStatsDisplayer;
class MapVotingController;
class Text;
class Timer;

/// The clock of co-op matches. After an online match it counts down to the map vote.
class WaveGameTimeController : public GameTimeController {
public:
    // Set by the scene.
    Ref<Text> newGameWillStartIn;
    Ref<Timer> restartCounterTimer;
    Ref<GameOverStatsDisplayer> gameOverStatsDisplayer;
    Ref<MapVotingController> mapVotingController;

    float TimeToRestartGame() const { return timeToRestartGame; }
    void SetTimeToRestartGame(float seconds);
    void StartCountingTimeToMapVoteWithPlayerTitles();

    static void DeclareCalls(RemoteCalls<WaveGameTimeController>& calls);

private:
    void Awake() override { gameTime = 0; }
    void Enabled() override;
    void Update() override;
    void Exchange(Stream& stream) override;

    void SetMapVoteCouting();
    Routine CountDownOnceStatsArrive();
    void RpcSynchronizeStartTimer(float time);

    float timeToRestartGame = 15;
    bool isOver = false;
};

} // namespace Halvesk
