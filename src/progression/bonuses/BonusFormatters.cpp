/*
 * Turns a bonus's translated pattern into its display text, either with the chance alone or with
 * the chance and a spell name in the current language.
 */
#include "progression/bonuses/BonusFormatters.h"

#include "foundation/settings/SettingsUtility.h"
#include "platform/system/Strings.h"
#include "ui/localization/Language.h"
#include "ui/localization/Translation.h"

namespace Halvesk {

std::string StandardBonusFormatter::GetLocalizedBonusName(int chance, AbilityType /*abilityType*/,
                                                          std::string_view bonusTranslation) const {
    return Format(bonusTranslation, chance);
}

std::string SpellCastBonusFormatter::GetLocalizedBonusName(int chance, AbilityType abilityType,
                                                           std::string_view bonusTranslation) const {
    // A stored language that names no enumerator falls back to English.
    const Language language = ParseEnum<Language>(SettingsUtility::CurrentLanguage()).value_or(Language::en);
    const auto& texts = Translation::Of(language).texts;
    // Spell names are kept under "lb" plus the ability; without such an entry the ability's own
    // name is shown.
    const auto spellName = texts.find(Format("lb{0}", abilityType));
    return Format(bonusTranslation, chance, spellName != texts.end() ? spellName->second : ToText(abilityType));
}

} // namespace Halvesk
