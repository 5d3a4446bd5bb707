#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

namespace Halvesk {

enum class GameStateWave { Menu, Playing, Over };

/// The state of a co-op match. The master decides it; everyone else follows the stream.
class WaveMatchController : public NetworkedComponent, public SceneService<WaveMatchController> {
public:
    static inline Event<> OnGameStarted;
    static inline Event<> OnGameFinished;

    /// The wave that the match starts with, counted from 0.
    int StartingWaveIndex = 0;

    GameStateWave State() const { return state; }
    /// Unlike the state, this is also right on a client that has yet to hear from the master.
    bool HasBegun() const { return hasEnteredState && state != GameStateWave::Menu; }

    void StartWaveMatch();
    void GameOver();

private:
    void Awake() override;
    void Enabled() override;
    void Exchange(Stream& stream) override;

    void SceneLoaded(Scene& scene, LoadMode mode);
    void EnterMenuIfUndecided();
    void SetGameState(GameStateWave newState);
    void SetState(GameStateWave newState);
    void PublishState() const;
    void EnterState() const;

    GameStateWave state = GameStateWave::Over;
    /// Until then, Over only means that nothing has been decided or received yet.
    bool hasEnteredState = false;
};

} // namespace Halvesk
