#include "progression/bonuses/BonusFormatters.h"

#include "platform/system/Strings.h"
#include "ui/localization/SpellsDescriptionLocalizer.h"

namespace Halvesk {

std::string StandardBonusFormatter::GetLocalizedBonusName(int chance, AbilityType /*abilityType*/,
                                                          std::string_view bonusTranslation) const {
    return Format(bonusTranslation, chance);
}

std::string SpellCastBonusFormatter::GetLocalizedBonusName(int chance, AbilityType abilityType,
                                                           std::string_view bonusTranslation) const {
    return Format(bonusTranslation, chance, SpellsDescriptionLocalizer::GetSpellName(abilityType));
}

} // namespace Halvesk
