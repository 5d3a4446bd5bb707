#pragma once

#include "platform/scene/Event.h"

#include <string>

namespace Halvesk {

/// One player's numbers for one match. It is a value, so a report outlasts the player who sent it.
struct GameOverStatsCore {
    /// On the master, for each report that arrives.
    static inline Event<const GameOverStatsCore&> OnStatsReceived;

    /// The player's actor number.
    int LocalPlayerGameObjectID = 0;
    std::string LocalPlayerDisplayName;
    /// Axes thrown at the player, less those that hit.
    int AttacksDodgedCount = 0;
    int SniperShotCount = 0;
    int ArrowsFiredCount = 0;
    int ArrowsHitCount = 0;
    int CloseCallKillCount = 0;
    float TotalMagicDmgDealt = 0;
    float TotalDmgDealt = 0;
    float TotalBossDmgDealt = 0;
    int AirUnitsHitCount = 0;

    /// One line for the log.
    std::string GetNumbers() const;
};

} // namespace Halvesk
