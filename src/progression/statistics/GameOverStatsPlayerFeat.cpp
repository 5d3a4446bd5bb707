/*
 * Turns a feat into the texts shown to players: one switch finds the title and the description
 * pattern, and the rounded stat is filled into the pattern.
 */
#include "progression/statistics/GameOverStatsPlayerFeat.h"

#include "platform/math/Scalar.h"
#include "platform/system/Strings.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {
namespace {

struct FeatTexts {
    std::string_view title;
    std::string_view description;
};

FeatTexts TextsOfFeat(PlayerFeats feat) {
    using Texts = LocalizedStringsCore;
    switch (feat) {
    case PlayerFeats::CloseCall: return {Texts::lbCloseCallTitle, Texts::lbCloseCallFeat};
    case PlayerFeats::Sniper: return {Texts::lbSniperTitle, Texts::lbSniperFeat};
    case PlayerFeats::Accuracy: return {Texts::lbAccuracyTitle, Texts::lbAccuracyFeat};
    case PlayerFeats::Antiair: return {Texts::lbAntiAirTitle, Texts::lbAntiAirFeat};
    case PlayerFeats::Slayer: return {Texts::lbSlayerTitle, Texts::lbSlayerFeat};
    case PlayerFeats::Dodge: return {Texts::lbDodgeTitle, Texts::lbDodgeFeat};
    case PlayerFeats::Magic: return {Texts::lbMagicTitle, Texts::lbMagicFeat};
    case PlayerFeats::Damage: return {Texts::lbDamageTitle, Texts::lbDamageFeat};
    // None and numbers outside the enum end here, and the empty views become empty texts.
    default: return {};
    }
}

} // namespace

std::string GameOverStatsPlayerFeat::GetTitle() const {
    return std::string(TextsOfFeat(Feat).title);
}

std::string GameOverStatsPlayerFeat::GetFormattedDescription() const {
    // The stat comes from a peer, and may be more than an integer holds.
    constexpr float largestStat = 1e9f;
    // Adding a half before the cast rounds to the nearest whole number: 66.6 becomes 67.1 and then
    // 67. The clamp must precede the cast, because converting a float that an int cannot hold is
    // undefined; negative stats become 0.
    return Format(TextsOfFeat(Feat).description, static_cast<int>(Clamp(Stat + 0.5f, 0, largestStat)));
}

} // namespace Halvesk
