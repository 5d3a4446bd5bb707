/*
 * Lays out the ranking tables of a tournament, in a wide form for the hall and a narrower one for
 * the main menu. The header and the rows are cut by the same column weights, so that titles stand
 * over their values. AddStandingsRows cuts the header off first and shares what is left among the
 * rows, each of which gets blank labels and five hidden marks for its component to fill and show.
 */
#include "content/windows/TournamentStandings.h"

#include "content/windows/Icons.h"
#include "content/windows/WindowKit.h"
#include "pvp/tournament/TournamentLeaderboardViews.h"

namespace Halvesk {
namespace {

/// Rank, name, stage, kills, deaths, in the hall the two totals, and the marks.
const std::vector<float>& Columns(StandingsBoard board) {
    // Eight columns in the hall and six in the menu. The first five mean the same in both and the
    // marks come last, an order that the header and AddStandingsRow count on. Being static, the
    // lists can be handed out by reference.
    static const std::vector<float> hall{0.6f, 2.6f, 0.8f, 0.8f, 0.8f, 1.1f, 1.1f, 0.6f};
    static const std::vector<float> menu{0.7f, 2.8f, 0.9f, 0.9f, 0.9f, 0.8f};
    return board == StandingsBoard::Hall ? hall : menu;
}

float TextSize(StandingsBoard board) {
    return board == StandingsBoard::Hall ? Kit::SmallText : Kit::BodyText;
}

} // namespace

void AddStandingsHeader(Area& rows, StandingsBoard board) {
    // Cuts the caller's own area, so what remains in it afterwards is the room for the rows.
    const std::vector<Area> header = rows.CutTop(Kit::RowHeight).WeightedColumns(Columns(board), 8);
    std::vector<Caption> titles{&CoreTexts::lbRank, &CoreTexts::lbPlayerName, &CoreTexts::lbStage, &CoreTexts::lbKills,
                                &CoreTexts::lbDeaths};
    if (board == StandingsBoard::Hall) {
        titles.insert(titles.end(), {&CoreTexts::lbTotalKills, &CoreTexts::lbTotalDeaths});
    } else {
        titles.emplace_back(&CoreTexts::lbStatus);
    }
    // Goes by the titles, not the columns: the hall's seven leave its eighth column, the marks,
    // without one, while the menu's sixth, the status, stands over its marks.
    for (std::size_t i = 0; i < titles.size(); ++i) {
        AddLabel(header[i], titles[i], {.size = Kit::SmallText, .color = Kit::FadedInk});
    }
}

TournamentTopPlayerSpot& AddStandingsRow(const Area& line, StandingsBoard board) {
    const Area area = line.Group("Row");
    if (board == StandingsBoard::MainMenu) {
        AddPlate(area, Kit::Tint, 8);
    }
    auto& row = area.Object().Add<TournamentTopPlayerSpot>();
    const std::vector<Area> cells = area.WeightedColumns(Columns(board), 8);
    const LabelStyle style{.size = TextSize(board)};
    row.rankSpot = AddLabel(cells[0], {}, style);
    row.playerNameSpot = AddLabel(cells[1], {}, {.size = TextSize(board), .align = TextAlign::Left});
    row.playerStageSpot = AddLabel(cells[2], {}, style);
    row.playerKillsSpot = AddLabel(cells[3], {}, style);
    row.playerDeathsSpot = AddLabel(cells[4], {}, style);
    // On the menu's board these two stay unset, and cell 5 there holds the marks.
    if (board == StandingsBoard::Hall) {
        row.playerTotalKillsSpot = AddLabel(cells[5], {}, style);
        row.playerTotalDeathsSpot = AddLabel(cells[6], {}, style);
    }
    // Cell 7 in the hall and cell 5 in the menu.
    const Area& marks = cells.back();
    const float inset = board == StandingsBoard::Hall ? 4 : 6;
    // The five marks are stacked in this one cell, each in a holder of its own that starts hidden.
    // The component gets the holder, so switching it on brings its icon with it.
    const auto mark = [&marks, inset](const char* name, Sprite sprite, const Color& tint) {
        const Area holder = marks.Group(name);
        AddIcon(holder.Inset(inset), std::move(sprite), tint);
        holder.Object().SetActive(false);
        return Ref<SceneObject>(holder.Object());
    };
    row.qualifiedSprite = mark("Qualified", Icons::Tick(), Palette::Grass);
    row.unqualifiedSprite = mark("Out", Icons::Cross(), Kit::RedInk);
    row.goldMedal = mark("Gold", Icons::Medal(), Palette::Gold);
    row.silverMedal = mark("Silver", Icons::Medal(), Palette::Steel);
    row.bronzeMedal = mark("Bronze", Icons::Medal(), Palette::Bronze);
    // Four text colours, for this user or another player, and for each of them qualified or not.
    row.remotePlayerColor = Kit::Ink;
    row.localPlayerColor = Palette::Slate;
    row.remoteNotQualifiedPlayerColor = Kit::FadedInk;
    row.localNotQualifiedPlayerColor = Palette::Slate.Shaded(1.4f);
    return row;
}

std::vector<Ref<TournamentTopPlayerSpot>> AddStandingsRows(Area rows, StandingsBoard board, int count, float gap) {
    // Must come before the rows are cut, as it takes its height off this function's copy of the
    // area.
    AddStandingsHeader(rows, board);
    std::vector<Ref<TournamentTopPlayerSpot>> spots;
    for (const Area& line : rows.Rows(count, gap)) {
        spots.emplace_back(AddStandingsRow(line, board));
    }
    return spots;
}

} // namespace Halvesk
