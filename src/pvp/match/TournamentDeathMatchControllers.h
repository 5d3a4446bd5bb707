#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

class DeathMatchGameTimeController;
class DeathMatchScoreboard;
class Timer;

/// In a tournament's match room the match starts by itself: the master starts the countdown shortly after the scene
/// is up, and everybody else asks him for the exact time left on it.
class TournamentDeathMatchAutostarter : public NetworkedComponent {
public:
    // Set by the scene.
    Ref<DeathMatchGameTimeController> deathMatchGameTimeController;
    /// The pause window's start button, which nobody needs here.
    Ref<SceneObject> startButton;
    Ref<Timer> timerToStartTheGame;
    float retryTime = 2;

    bool HasStarted() const { return hasStarted; }
    void SetHasStarted(bool started) {
        if (started != hasStarted) {
            hasStarted = started;
        }
    }

    static void DeclareCalls(RemoteCalls<TournamentDeathMatchAutostarter>& calls);

private:
    void Awake() override;
    void Start() override;
    void Exchange(Stream& stream) override;

    Routine TryToStart();
    Routine AnswerWhenCounting(Ref<NetworkPlayer> player);
    void RPCRequestTimeToStartGame(Sender sender, Ref<NetworkPlayer> player);
    void RPCSynchronizeCountdownToGameStart(float time);

    bool hasStarted = false;
};

/// Takes the result of a tournament match into the player's record of it, and brings him back to the tournament room
/// once the results have been read.
class TournamentDeathMatchController : public NetworkedComponent {
public:
    /// Set by the scene: the big board, whose order is the result.
    Ref<DeathMatchScoreboard> scoreboard;

    void LeaveRoom();
    void TournamentResult();

private:
    void Awake() override;
    void Enabled() override;

    void RoomLeft();
    void LobbyJoined();
    Routine JoinTournamentLobby();

    bool isLeavingTournamentMatch = false;
};

} // namespace Halvesk
