/*
 * Fills two word lists from the localized strings and joins one random word from each, so any
 * adjective can meet any noun: 13 times 13 gives 169 pairs.
 */
#include "lobby/arcade/RandomPlayerName.h"

#include "platform/math/Random.h"
#include "ui/localization/LocalizedStringsQF.h"

namespace Halvesk {

void RandomPlayerName::SetLocalizedStrings() {
    using Words = LocalizedStringsQF;
    adjectives = {Words::adjDark,   Words::adjElven,    Words::adjFire,    Words::adjFrozen,   Words::adjGolden,
                  Words::adjSilver, Words::adjBrave,    Words::adjForest,  Words::adjGlorious, Words::adjHoly,
                  Words::adjSwift,  Words::adjMythical, Words::adjFearless};
    nouns = {Words::nounArrow,  Words::nounThunder, Words::nounKnight,  Words::nounPaladin,  Words::nounWarrior,
             Words::nounWizard, Words::nounArcher,  Words::nounStalker, Words::nounGuardian, Words::nounDefender,
             Words::nounBow,    Words::nounHero,    Words::nounChampion};
}

std::string RandomPlayerName::GetRandomPlayerNickText() {
    // Refilled for each name, not just in Awake, so the words follow the localized strings as they
    // stand at the time of the call.
    SetLocalizedStrings();
    const std::string& adjective = Random.Pick(adjectives);
    return adjective + ' ' + Random.Pick(nouns);
}

} // namespace Halvesk
