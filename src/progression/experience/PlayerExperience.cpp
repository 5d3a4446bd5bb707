/*
 * Keeps the experience counters in static fields and derives level, progress and spell points from
 * the stored total. Points from AddEarnedExperience leave the level unchanged until a save moves
 * them into cachedExperience.
 */
#include "progression/experience/PlayerExperience.h"

#include "platform/system/Log.h"
#include "progression/experience/LevelFunction.h"
#include "progression/storage/SaturatedSum.h"
#include "progression/storage/TypedPrefs.h"

#include <algorithm>

namespace Halvesk {
namespace {

constexpr std::string_view usedSpellPointsKey = "Player Spell Points";

} // namespace

void PlayerExperience::AddEarnedExperience(int points) {
    // The two counters grow together but are cleared apart: this one by a save, the other by
    // LevelUI::SetLevel. One counter could not serve both.
    notSynchronizedExperience += points;
    expirienceReachedDuringMatch += points;
}

int PlayerExperience::Level() {
    return LevelFunction::GetLevelFromExp(cachedExperience);
}

float PlayerExperience::LevelWithProgress() {
    return LevelFunction::GetLevelWithProgressFromExperience(cachedExperience);
}

int PlayerExperience::NextLevelProgress() {
    return LevelFunction::GetNextLevelProgressFromExp(cachedExperience);
}

int PlayerExperience::UsedSpellPoints() {
    // Fewer than none would give points that no level earned.
    const int used = TypedPrefs::GetInt(usedSpellPointsKey);
    if (used < 0) {
        Log::Warning("the preferences: {} {} cannot be right, so it counts as 0", usedSpellPointsKey, used);
    }
    return std::max(used, 0);
}

void PlayerExperience::SetUsedSpellPoints(int points) {
    TypedPrefs::SetInt(usedSpellPointsKey, points);
}

int PlayerExperience::SpellPoints() {
    // Level 4 with 1 point used gives 3 - 1 = 2. The first level grants none, hence the - 1.
    return SaturatedSum(Level() - 1, -std::int64_t{UsedSpellPoints()});
}

} // namespace Halvesk
