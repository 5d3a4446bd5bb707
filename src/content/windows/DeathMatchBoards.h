#pragma once

#include "content/windows/Area.h"

namespace Halvesk {

class DeathMatchScoreboard;
class Image;

struct DeathMatchRows {
    DeathMatchScoreboard& board;
    /// A line under each place, from the top, all switched off.
    std::vector<Ref<Image>> underlines;
};

/// A deathmatch board's headings and a row for each of `rowCount` players: name, kills, deaths and, unless it is the
/// one on the hand, the mute button. The board is on the area's object. About 760 by 330 for four.
DeathMatchRows AddDeathMatchRows(Area area, int rowCount, bool isMiniScoreboard);

} // namespace Halvesk
