/*
 * Declares a name maker that holds its adjectives and nouns as two lists of equal length.
 */
#pragma once

#include "foundation/text/RandomPlayerNameCore.h"

#include <array>

namespace Halvesk {

/// Makes up names such as "Swift Archer".
class RandomPlayerName : public RandomPlayerNameCore {
public:
    void SetLocalizedStrings() override;
    std::string GetRandomPlayerNickText() override;

private:
    // An initializer shorter than this would leave empty strings that can be picked.
    static constexpr int WordCount = 13;

    void Awake() override { SetLocalizedStrings(); }

    std::array<std::string, WordCount> adjectives;
    std::array<std::string, WordCount> nouns;
};

} // namespace Halvesk
