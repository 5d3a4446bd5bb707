#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/scene/SceneService.h"

namespace Halvesk {

enum class GameStateDM { Menu, Playing, Over };

/// The state of a deathmatch. The master decides it; everyone else follows the stream.
class DeathMatchController : public NetworkedComponent, public SceneService<DeathMatchController> {
public:
    static inline Event<> OnGameStarted;
    static inline Event<> OnGameFinished;

    /// Over in a scene that is no deathmatch.
    static GameStateDM CurrentState() { return Instance() ? Instance()->state : GameStateDM::Over; }
    GameStateDM State() const { return state; }
    /// Does nothing except on the master.
    void SetGameState(GameStateDM newState);

private:
    void Exchange(Stream& stream) override { stream.Value(state, this, &DeathMatchController::SetState); }

    void SetState(GameStateDM newState);

    GameStateDM state = GameStateDM::Over;
};

} // namespace Halvesk
