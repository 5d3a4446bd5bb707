#pragma once

#include "archery/hits/KillInfo.h"
#include "player/death/PlayerDeathControllerCore.h"

namespace Halvesk {

/// How a player dies. The co-op modes and deathmatch each have their own kinds.
class PlayerDeathController : public PlayerDeathControllerCore {
public:
    virtual void InitializeWithoutPlayer() = 0;
    virtual void InitializeWithPlayer() = 0;
    /// To be called on the victim's own client.
    virtual void Die(const PlayerKillInfo& playerKillInfo) = 0;
};

} // namespace Halvesk
