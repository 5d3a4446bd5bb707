#pragma once

#include "platform/system/GameState.h"

namespace Halvesk {

/// The player's experience, and the level and spell points that follow from it.
class PlayerExperience {
public:
    /// The stored total, as it was last loaded or saved.
    static inline int cachedExperience = 0;
    /// Earned since the last save.
    static inline int notSynchronizedExperience = 0;
    /// Earned since the level bar was last set.
    static inline int expirienceReachedDuringMatch = 0;
    static inline int LevelOfArcadePlayer = 0;
    static inline const auto kept = GameState::Initial(cachedExperience, notSynchronizedExperience,
                                                       expirienceReachedDuringMatch, LevelOfArcadePlayer);

    /// Counts the points of a hit towards both the next save and the level bar.
    static void AddEarnedExperience(int points);

    static int Level();
    static float LevelWithProgress();
    /// In whole percent.
    static int NextLevelProgress();

    static int UsedSpellPoints();
    static void SetUsedSpellPoints(int points);
    /// Those not yet spent. Each level above the first gives one.
    static int SpellPoints();
};

} // namespace Halvesk
