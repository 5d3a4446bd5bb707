#pragma once

#include <string>

namespace Halvesk {

/// A title that a player earned in a match. With None it only says that the player took part.
struct GameOverStatsPlayerFeat {
    enum class PlayerFeats { None, CloseCall, Sniper, Accuracy, Antiair, Slayer, Dodge, Magic, Damage };

    /// The player's actor number.
    int PhotonID = 0;
    PlayerFeats Feat = PlayerFeats::None;
    /// The value that earned it.
    float Stat = 0;

    /// Both are empty for None and for a value without a name.
    std::string GetTitle() const;
    std::string GetFormattedDescription() const;

    bool operator==(const GameOverStatsPlayerFeat&) const = default;
};

using PlayerFeats = GameOverStatsPlayerFeat::PlayerFeats;

} // namespace Halvesk
