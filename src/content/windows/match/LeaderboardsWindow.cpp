#include "content/windows/match/LeaderboardsWindow.h"

#include "content/windows/WindowKit.h"
#include "progression/leaderboards/EntryView.h"
#include "progression/leaderboards/LeaderboardNameGetter.h"
#include "progression/leaderboards/LeaderboardViewController.h"
#include "progression/leaderboards/LeaderboardsWindowWSController.h"
#include "progression/leaderboards/OculusLeaderboardsController.h"
#include "progression/leaderboards/UpdateLeaderboards.h"

namespace Halvesk {
namespace {

constexpr int RowCount = 10;
constexpr Color Highlight = Color::Hex(0xB0470F);

/// The columns of every table, as wide as their weights.
const std::vector<float> ColumnWeights{1.2f, 5, 2.2f, 1.4f};

/// The boards of single-player results, for each wave map with and without spells.
std::vector<LeaderboardNameData> BoardNames() {
    using Mode = GameInfoCore::SingleplayerGameType;
    std::vector<LeaderboardNameData> rows;
    for (const auto& [map, name] : {std::pair{MapNames::ElvenTown, "ElvenTown"},
                                    std::pair{MapNames::HumanCastle, "HumanCastle"}, std::pair{MapNames::Bay, "Bay"}}) {
        rows.push_back({map, Mode::WithSpells, name + std::string("-WithSpells")});
        rows.push_back({map, Mode::WithoutSpells, name + std::string("-WithoutSpells")});
    }
    return rows;
}

void AddColumnHeadings(const Area& area, bool hasWave) {
    const std::vector<Area> columns = area.WeightedColumns(ColumnWeights);
    const LabelStyle style{.size = Kit::SmallText, .color = Kit::FadedInk, .typeface = Typeface::Title};
    AddLabel(columns[0], &CoreTexts::lbRank, style);
    AddLabel(columns[1], &CoreTexts::lbPlayerName, style);
    AddLabel(columns[2], &CoreTexts::lbScore, style);
    if (hasWave) {
        AddLabel(columns[3], &CoreTexts::lbWave, style);
    }
}

std::vector<Ref<EntryView>> AddRows(Area area, int count, bool hasWave) {
    AddColumnHeadings(area.CutTop(Kit::SmallText + 12, 4), hasWave);
    std::vector<Ref<EntryView>> rows;
    const std::vector<Area> places = area.Rows(count, 2);
    for (int index = 0; index < count; ++index) {
        const Area row = places[index].Group("Row " + std::to_string(index + 1));
        if (index % 2 == 0) {
            AddPlate(row, Kit::Tint, 6);
        }
        const std::vector<Area> columns = row.WeightedColumns(ColumnWeights);
        auto& view = row.Object().Add<EntryView>();
        view.NormalColor = Kit::Ink;
        view.HighlightColor = Highlight;
        const LabelStyle style{.size = Kit::SmallText};
        view.Rank = AddLabel(columns[0], {}, style);
        view.Name = AddLabel(columns[1], {}, {.size = Kit::SmallText, .align = TextAlign::Left});
        view.Score = AddLabel(columns[2], {}, style);
        if (hasWave) {
            view.Wave = AddLabel(columns[3], {}, style);
        }
        view.ClearEntryView();
        rows.push_back(view);
    }
    return rows;
}

/// A table with its heading, on a group of its own that can be hidden and moved.
Area AddTable(const Area& area, std::string name, const Caption& heading) {
    Area table = area.Group(std::move(name));
    AddHeading(table.CutTop(Kit::RowHeight), heading);
    return table;
}

} // namespace

LeaderboardsWindow AddLeaderboardsWindow(SceneObject& menu, SceneObject& services) {
    Area window = AddWindow<LeaderboardsLocalizer>(menu, "LeaderboardsWindow", {1500, 900}, &CoreTexts::btLeaderboards);
    auto& controller = window.Object().Add<LeaderboardsWindowWSController>();
    AddButton(CutButtonRow(window, 1)[0], "Back", &CoreTexts::btBack)
        .OnPress(controller, &LeaderboardsWindowWSController::OnBack);

    // The store's two tables side by side; the top one moves to the middle when it stands alone.
    const Area room = window.Group("Store");
    auto& store = room.Object().Add<LeaderboardViewController>();
    const std::vector<Area> halves = room.Columns(2, 40);
    Area top = AddTable(halves[0], "Top", &CoreTexts::lbTopPlayers);
    store.GlobalTop = AddRows(top, RowCount, false);
    store.GlobalTopLeaderboard = top.Object();
    Area around = AddTable(halves[1], "Around", &CoreTexts::lbYourRivals);
    store.PlayerAround = AddRows(around, RowCount, false);
    store.PlayerAroundLeaderboard = around.Object();
    store.Top10LeaderboardPosition = room.Object().AddChild("Alone", {0, top.Object().LocalPosition().y, 0});
    store.loadingIndicator = AddLabel(room.Group("Loading"), &CoreTexts::lbLoadingLeaderboard,
                                      {.size = Kit::LargeText, .color = Kit::FadedInk})
                                 .Object();
    store.entryCount = RowCount;
    top.Object().SetActive(false);
    around.Object().SetActive(false);
    controller.leaderboardViewController = store;

    auto& names = services.Add<LeaderboardNameGetter>();
    names.leaderboardNameDatas = BoardNames();
    auto& calls = services.Add<OculusLeaderboardsController>();
    calls.leaderboardNameGetter = names;
    calls.leaderboardViewController = store;
    store.oculusLeaderboardsController = calls;
    services.Add<UpdateLeaderboards>().leaderboardViewController = store;
    return {window, store};
}

} // namespace Halvesk
