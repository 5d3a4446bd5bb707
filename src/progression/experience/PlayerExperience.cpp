#include "progression/experience/PlayerExperience.h"

#include "progression/experience/LevelFunction.h"
#include "progression/storage/SaturatedSum.h"
#include "progression/storage/TypedPrefs.h"

namespace Halvesk {
namespace {

constexpr std::string_view usedSpellPointsKey = "Player Spell Points";

} // namespace

void PlayerExperience::AddEarnedExperience(int points) {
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
    return TypedPrefs::GetInt(usedSpellPointsKey);
}

void PlayerExperience::SetUsedSpellPoints(int points) {
    TypedPrefs::SetInt(usedSpellPointsKey, points);
}

int PlayerExperience::SpellPoints() {
    return SaturatedSum(Level() - 1, -std::int64_t{UsedSpellPoints()});
}

} // namespace Halvesk
