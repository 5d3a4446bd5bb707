/*
 * Turns one list of names into the static string fields of a struct. The list is a macro that
 * takes another macro as its argument and applies it to each name, so whoever expands it decides
 * what a name becomes: here a declaration, elsewhere perhaps an assignment or a lookup key made
 * with #name. The fields belong to the struct and not to an object, so the whole program shares
 * one current text per name, and writing to a field changes what later readers see. A new text
 * starts as a new entry in the list, and code that expands the list picks it up when it is
 * compiled again.
 */
#pragma once

#include <string>

// The names of the texts, written once for the fields and for the code that fills them.
// clang-format off
#define HALVESK_GAME_TEXTS(TEXT) \
    TEXT(adjDark) TEXT(adjElven) TEXT(adjFire) TEXT(adjFrozen) TEXT(adjGolden) TEXT(adjSilver) TEXT(adjBrave) \
    TEXT(adjForest) TEXT(adjGlorious) TEXT(adjHoly) TEXT(adjSwift) TEXT(adjMythical) TEXT(adjFearless) \
    TEXT(nounArrow) TEXT(nounThunder) TEXT(nounKnight) TEXT(nounPaladin) TEXT(nounWarrior) TEXT(nounWizard) \
    TEXT(nounArcher) TEXT(nounStalker) TEXT(nounGuardian) TEXT(nounDefender) TEXT(nounBow) TEXT(nounHero) \
    TEXT(nounChampion) TEXT(lbDefendElvenTown) TEXT(lbSupportHumanVillage) TEXT(lbSupportHumanCastle) \
    TEXT(lbDefendAncientTemple) TEXT(lbDefendBay) TEXT(lbWinterMountains) TEXT(lbDefendLastStronghold) \
    TEXT(lbDefendCastle) TEXT(lbDefendDarkVillage) TEXT(lbDefendTown) \
    TEXT(lbEscortTheDwarves) TEXT(lbEscortTheCarriage) TEXT(lbWinterMountainsDeathmatch) TEXT(lbComingSoon) \
    TEXT(lbBow_WoodenBow_Default) TEXT(lbBow_SteelDefender) TEXT(lbBow_NaturesCall) TEXT(lbBow_BowOfAlliance) \
    TEXT(lbHelmet_Barbuta_default) TEXT(lbHelmet_ArchersHelmet) TEXT(lbHelmet_GiftOfTheSea) \
    TEXT(lbHelmet_HelmetOfAncestors) TEXT(lbHelmet_GriffinHelmet) TEXT(lbSet_ForestGuardian) TEXT(lbSet_OrcHunter) \
    TEXT(lbSet_HolySet) TEXT(lbSet_FrozenTouch) TEXT(lbSet_CruelRevenge) TEXT(lbSet_BreathOfTheShadow) \
    TEXT(dspBow_WoodenBow_Default) TEXT(dspBow_SteelDefender) TEXT(dspBow_NaturesCall) TEXT(dspBow_BowOfAlliance) \
    TEXT(dspHelmet_Barbuta_default) TEXT(dspHelmet_ArchersHelmet) TEXT(dspHelmet_GiftOfTheSea) \
    TEXT(dspHelmet_HelmetOfAncestors) TEXT(dspHelmet_GriffinHelmet) TEXT(dspSet_ForestGuardian) \
    TEXT(dspSet_OrcHunter) TEXT(dspSet_HolySet) TEXT(dspSet_FrozenTouch) TEXT(dspSet_CruelRevenge) \
    TEXT(dspSet_BreathOfTheShadow) TEXT(lbMenu) TEXT(lbSpells) TEXT(btFire) TEXT(btIce) TEXT(btDark) \
    TEXT(lbSpellPoints) TEXT(lbCooldown) TEXT(lbLevelNeededToUpgrade) TEXT(btReset) TEXT(lbResetWindowTitle) \
    TEXT(btLearn) TEXT(lbSpellSelectionTitle) TEXT(lbHowToUseSpellsTitle) TEXT(lbHowToUseSpellsDescription) \
    TEXT(lbYouNeedMoreSpellsPoints) TEXT(lbMaxLevel) TEXT(txtHigherLevelNeeded) TEXT(txtSpellPointNeeded) \
    TEXT(txtPreviousSpellsRequired) TEXT(txtMaxLevelReached) TEXT(txtYouHaveToLearnIt) TEXT(lbFireArrow) \
    TEXT(lbFireClaws) TEXT(lbArrowRain) TEXT(lbExplosion) TEXT(lbMeteorShower) TEXT(lbFreezingArrow) \
    TEXT(lbIceShield) TEXT(lbIceBolt) TEXT(lbIceRevive) TEXT(lbIcePiercingArrow) TEXT(lbFreezeStorm) \
    TEXT(lbSoulTrap) TEXT(lbHomingArrows) TEXT(lbDarkLight) TEXT(lbPortalOfDeath) TEXT(lbChaos) TEXT(dspFireArrow) \
    TEXT(dspFireClaws) TEXT(dspArrowRain) TEXT(dspExplosion) TEXT(dspMeteorShower) TEXT(dspFreezingArrow) \
    TEXT(dspIceShield) TEXT(dspIceBolt) TEXT(dspIceRevive) TEXT(dspIcePiercingArrow) TEXT(dspFreezeStorm) \
    TEXT(dspSoulTrap) TEXT(dspHomingArrows) TEXT(dspDarkLight) TEXT(dspPortalOfDeath) TEXT(dspChaos) \
    TEXT(lbHeadText) TEXT(lbBlowText) TEXT(lbBlowTextWands) TEXT(lbHornWasUsedText) \
    TEXT(lbMicrophoneNotConnectedText) TEXT(dspGameEndedDisconnectionMessage) TEXT(dspRejoinMainMenuCanvas) \
    TEXT(dspRejoinSmallMainMenuCanvas) TEXT(lbElvenTownHealth) TEXT(lbHumanVillageHealth) TEXT(lbHumanCastleHealth) \
    TEXT(lbTempleHealth) TEXT(lbAxeDodgedUsingBonus) TEXT(lbYourElvenTownHasFallen) TEXT(lbTheHumanVillageHasFallen) \
    TEXT(lbTheHumanCastleHasFallen) TEXT(lbAncientTempleHasFallen) TEXT(lbYouWereKilledByOrcWarrior_WaitForNextWave) \
    TEXT(lbYouWereKilledByDragon_WaitForNextWave) TEXT(lbYouWereKilledByTroll_WaitForNextWave) \
    TEXT(txtRpgElementsTitle) TEXT(txtRpgElementsText) TEXT(btRpg) TEXT(lbWithSpells) TEXT(lbWithoutSpells) \
    TEXT(lbArrowHandOffset) TEXT(btSpells) TEXT(lbPlayAreaWarningDescription) TEXT(txtTouchTrackingText)
// clang-format on

namespace Halvesk {

/// The names and descriptions of maps, equipment and spells in the current language, from data/strings/game.json.
/// Prefixes are those of LocalizedStringsCore, and: dsp description, adj and noun the words of random player names.
struct LocalizedStringsQF {
// Makes one field from one name: TEXT(btIce) becomes "static std::string btIce;". The semicolon
// belongs to this macro because the list has no separators between its entries. Inside a class
// such a line is a declaration without storage, so each field also needs one definition in a
// single source file, which the same list can produce.
#define HALVESK_DECLARE_TEXT(name) static std::string name;
    // The macro is handed over by its bare name and expands once the list puts parentheses behind
    // it. All the fields exist after this line, so the helper can be undefined directly below. A
    // name that stands twice in the list would declare the same member twice and stop the build
    // here. TEXT is the list's own parameter, so a macro called TEXT from another header does not
    // affect the expansion.
    HALVESK_GAME_TEXTS(HALVESK_DECLARE_TEXT)
#undef HALVESK_DECLARE_TEXT
};

} // namespace Halvesk
