#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

namespace Halvesk {

class DeathMatchGameTimeController;
class Scene;
enum class LoadMode;

enum class GameStateDM { Menu, Playing, Over };

/// The state of a deathmatch: players wait in the pause window, fight, and read the result. The master decides it and
/// mirrors it into the room; everyone else follows the stream and runs the local half of each change.
class DeathMatchController : public NetworkedComponent, public SceneService<DeathMatchController> {
public:
    /// Raised on every client as its state becomes Playing: players ask for a platform, boards refresh.
    static inline Event<> OnGameStarted;
    /// Raised on every client as its state becomes Over.
    static inline Event<> OnGameFinished;

    /// Set by the scene.
    Ref<DeathMatchGameTimeController> gameTimeController;

    /// Over in a scene that is no deathmatch.
    static GameStateDM CurrentState() { return Instance() ? Instance()->state : GameStateDM::Over; }
    GameStateDM State() const { return state; }
    /// Set on a client whose own start countdown has ended, until the master's stream says otherwise.
    bool HasCountingEnded() const { return hasCountingEnded; }

    /// Does nothing except on the master.
    void SetGameState(GameStateDM newState);
    void SetMenuState() { SetGameState(GameStateDM::Menu); }
    void SetMenuState(Scene&, LoadMode) { SetMenuState(); }
    void SetPlayingState();
    void SetOverState() { SetGameState(GameStateDM::Over); }
    /// The start button's: the countdown starts on every client.
    void StartMatchCountdown();

private:
    void Awake() override;
    void Enabled() override;
    void Exchange(Stream& stream) override;

    void SetState(GameStateDM newState);
    void EnterAsMaster();
    void Enter() const;
    void MasterSwitched();

    GameStateDM state = GameStateDM::Over;
    bool hasCountingEnded = false;
};

} // namespace Halvesk
