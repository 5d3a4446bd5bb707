#pragma once

namespace Halvesk {

/// How experience makes levels. The arithmetic is single precision on purpose: doubles give other percentages.
class LevelFunction {
public:
    /// With two decimals of progress. Negative experience counts as none.
    static float GetLevelWithProgressFromExperience(int exp);
    static int GetLevelFromExp(int exp);
    /// In whole percent.
    static int GetNextLevelProgressFromExp(int exp);
    /// The smallest multiple of 10 that reaches the level; the largest there is for a level beyond reach.
    static int GetExperienceFromLevel(int level);
};

} // namespace Halvesk
