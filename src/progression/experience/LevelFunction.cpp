/*
 * Turns an experience total into a level on a power curve, and searches that curve backwards for
 * the experience a level needs.
 */
#include "progression/experience/LevelFunction.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Halvesk {

float LevelFunction::GetLevelWithProgressFromExperience(int exp) {
    // For 1000 experience, 350 to the power 0.53 is about 22.30, and 0.23 of it plus 1 rounds to
    // 6.13: level 6.
    const float growth = std::pow(static_cast<float>(std::max(exp, 0)) * 0.35f, 0.53f);
    return std::nearbyint((0.23f * growth + 1) * 100) / 100;
}

int LevelFunction::GetLevelFromExp(int exp) {
    return static_cast<int>(GetLevelWithProgressFromExperience(exp));
}

int LevelFunction::GetNextLevelProgressFromExp(int exp) {
    return static_cast<int>(std::fmod(GetLevelWithProgressFromExperience(exp), 1.0f) * 100);
}

int LevelFunction::GetExperienceFromLevel(int level) {
    constexpr int step = 10;
    int low = 0;
    // Dividing by the step keeps middle * step within int. The search relies on levels never
    // falling as experience grows; level 1 or lower gives 0.
    int high = std::numeric_limits<int>::max() / step;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (GetLevelFromExp(middle * step) < level) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low * step;
}

} // namespace Halvesk
