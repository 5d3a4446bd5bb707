#pragma once

#include "platform/network/NetworkedComponent.h"
#include "platform/system/GameState.h"

namespace Halvesk {

/// The base of the match clocks.
class GameTimeController : public NetworkedComponent {
public:
    /// Seconds since the match scene started.
    static float GameTime() { return gameTime; }

protected:
    static inline float gameTime = 0;
    static inline const auto kept = GameState::Initial(gameTime);
};

} // namespace Halvesk
