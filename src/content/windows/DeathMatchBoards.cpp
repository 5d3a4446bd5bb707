/*
 * Lays out a deathmatch table: a strip of headings, then equal places below it. Each place has a
 * plate that stays visible, and on it a group with the actual row, which starts inactive. Headings
 * and rows use the same column split, so they line up. Entries and underlines are appended in the
 * same pass, so equal indices belong to the same place.
 */
#include "content/windows/DeathMatchBoards.h"

#include "content/windows/Scoreboards.h"
#include "content/windows/WindowKit.h"
#include "platform/widgets/Image.h"
#include "pvp/scoreboards/DeathMatchScoreboard.h"

namespace Halvesk {
namespace {

constexpr float HeadingsHeight = 44;
constexpr float UnderlineHeight = 6;
/// Player colours are bright, so their rows are dark.
constexpr Color StandingsRowColor = Color::Hex(0x33241A, 0.94f);

/// Name, kills, deaths and the mute button, which the board on the hand leaves empty.
std::vector<Area> StandingsColumns(const Area& row) {
    // A row 766 wide loses 28 to the margins and 24 to the three gaps. The remaining 714 divided
    // by the weights' sum of 10.2 is 70 per unit, which gives 378, 133, 133 and 70.
    return row.Inset(14, 0).WeightedColumns({5.4f, 1.9f, 1.9f, 1}, 8);
}

void AddHeadings(const Area& header) {
    const std::vector<Area> columns = StandingsColumns(header);
    LabelStyle style{.size = Kit::SmallText, .color = Kit::RedInk, .typeface = Typeface::Bold};
    AddLabel(columns[1], &CoreTexts::lbHits, style);
    AddLabel(columns[2], &CoreTexts::lbDeaths, style);
    style.align = TextAlign::Left;
    AddLabel(columns[0], &CoreTexts::lbPlayerName, style);
}

// The mini board still reserves the fourth column, so its proportions stay the same, but
// voiceChatMuteButtonController is not assigned there.
ScoreboardEntryDeathMatch& AddStandingsRow(const Area& row, bool isMiniScoreboard) {
    row.Object().SetActive(false);
    const std::vector<Area> columns = StandingsColumns(row);
    auto& entry = row.Object().Add<ScoreboardEntryDeathMatch>();
    entry.isMiniScorboard = isMiniScoreboard;
    entry.playerName = AddLabel(columns[0], {}, {.align = TextAlign::Left, .typeface = Typeface::Bold});
    entry.hits = AddLabel(columns[1], {}, {.typeface = Typeface::Bold});
    entry.deaths = AddLabel(columns[2]);
    if (!isMiniScoreboard) {
        entry.voiceChatMuteButtonController = AddMuteButton(columns[3]);
    }
    return entry;
}

} // namespace

DeathMatchRows AddDeathMatchRows(Area area, int rowCount, bool isMiniScoreboard) {
    DeathMatchRows rows{area.Object().Add<DeathMatchScoreboard>(), {}};
    AddHeadings(area.CutTop(HeadingsHeight, 4));
    // In a height of 330, the headings and their gap of 4 leave 282, so each of four places is
    // (282 + 12) / 4 - 12 = 61.5 high.
    for (const Area& place : area.Rows(rowCount, 2 * UnderlineHeight)) {
        AddPlate(place);
        const Area row = place.Group("Row");
        AddPlate(row, StandingsRowColor);
        rows.board.scoreboardEntries.emplace_back(AddStandingsRow(row, isMiniScoreboard));
        // Centred 6 below the place's edge and 6 thick, the line covers 3 to 9 of the gap of 12.
        // It belongs to the area's object and not to the row, so it can show while the row is
        // inactive. Under the last place it hangs just outside the area.
        Image& underline = AddPlate(
            place.Centered({place.Size().x, UnderlineHeight}).Shifted({0, -place.Size().y / 2 - UnderlineHeight}),
            Palette::Gold, UnderlineHeight / 2);
        underline.SetEnabled(false);
        rows.underlines.emplace_back(underline);
    }
    return rows;
}

} // namespace Halvesk
