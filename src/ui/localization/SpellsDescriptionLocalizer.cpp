/*
 * Maps a spell's type to its name and description among the static localized strings. Both public
 * methods go through the same switch and pick one half of the pair, so a spell's two texts are
 * chosen in one place.
 */
#include "ui/localization/SpellsDescriptionLocalizer.h"

#include "ui/localization/LocalizedStringsCore.h"
#include "ui/localization/LocalizedStringsQF.h"

namespace Halvesk {

namespace {

// Holds references and not copies. The pair is a temporary in the getters, but what they return
// refers to a static string and stays valid after the pair is gone. A caller that keeps the
// reference sees the new text once that string is reassigned.
struct SpellTexts {
    const std::string& name;
    const std::string& description;
};

SpellTexts TextsOf(AbilityType type) {
    using Texts = LocalizedStringsQF;
    switch (type) {
    case AbilityType::FireArrow: return {Texts::lbFireArrow, Texts::dspFireArrow};
    case AbilityType::FireClaws: return {Texts::lbFireClaws, Texts::dspFireClaws};
    case AbilityType::FireArrowRain: return {Texts::lbArrowRain, Texts::dspArrowRain};
    case AbilityType::FireExplosion: return {Texts::lbExplosion, Texts::dspExplosion};
    case AbilityType::FireMeteorShower: return {Texts::lbMeteorShower, Texts::dspMeteorShower};
    case AbilityType::IceShield: return {Texts::lbIceShield, Texts::dspIceShield};
    case AbilityType::FreezingArrow: return {Texts::lbFreezingArrow, Texts::dspFreezingArrow};
    case AbilityType::IceBolt: return {Texts::lbIceBolt, Texts::dspIceBolt};
    case AbilityType::IceRevive: return {Texts::lbIceRevive, Texts::dspIceRevive};
    case AbilityType::IcePiercingArrow: return {Texts::lbIcePiercingArrow, Texts::dspIcePiercingArrow};
    // The enumerator and the text names differ here, as they do for the rain, explosion and meteor
    // spells, so a text can't be found from the type's name alone.
    case AbilityType::IceBlizzard: return {Texts::lbFreezeStorm, Texts::dspFreezeStorm};
    case AbilityType::SoulTrap: return {Texts::lbSoulTrap, Texts::dspSoulTrap};
    case AbilityType::HomingArrows: return {Texts::lbHomingArrows, Texts::dspHomingArrows};
    case AbilityType::DarkLight: return {Texts::lbDarkLight, Texts::dspDarkLight};
    case AbilityType::PortalOfDeath: return {Texts::lbPortalOfDeath, Texts::dspPortalOfDeath};
    case AbilityType::Chaos: return {Texts::lbChaos, Texts::dspChaos};
    // A new spell without its own case ends up here, with the error text as both name and
    // description.
    default: return {LocalizedStringsCore::lbError, LocalizedStringsCore::lbError};
    }
}

} // namespace

const std::string& SpellsDescriptionLocalizer::GetSpellName(AbilityType spellType) {
    return TextsOf(spellType).name;
}

const std::string& SpellsDescriptionLocalizer::GetSpellDescription(AbilityType spellType) {
    return TextsOf(spellType).description;
}

} // namespace Halvesk
