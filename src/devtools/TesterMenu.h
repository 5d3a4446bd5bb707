#pragma once

#include "platform/system/GameState.h"

namespace Halvesk {

/// The switches of the testers' menu. A release build leaves them as they are.
struct TesterMenu {
    /// Bows shoot by themselves while the trigger is held.
    static inline bool IsAutoShoot = false;
    /// The seconds between two such shots.
    static inline float AutoShootFrequency = 0.15f;
    static inline bool IsPlayerImmortal = false;
    static inline const auto kept = GameState::Initial(IsAutoShoot, AutoShootFrequency, IsPlayerImmortal);
};

} // namespace Halvesk
