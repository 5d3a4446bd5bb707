/*
 * Builds the window of leaderboards for a single player's match, and the board of tournament
 * results. AddTablePair lays out two hidden tables side by side, a view component takes their rows
 * and objects, and separate components fetch or write the results. AddLeaderboardsWindow puts
 * three such views on one area, for the store, this machine and the venue, and gives them to the
 * controllers that choose between them. The store's view and its OculusLeaderboardsController
 * refer to one another, so both are made before they are linked. What writes results stands on
 * `services`, apart from the window, which can be closed.
 */
#include "content/windows/match/LeaderboardsWindow.h"

#include "content/Builds.h"
#include "content/windows/TournamentStandings.h"
#include "content/windows/WindowKit.h"
#include "foundation/maps/Maps.h"
#include "progression/leaderboards/EntryView.h"
#include "progression/leaderboards/LeaderboardNameGetter.h"
#include "progression/leaderboards/LeaderboardViewController.h"
#include "progression/leaderboards/LeaderboardsWindowWSController.h"
#include "progression/leaderboards/LocalLeaderboard.h"
#include "progression/leaderboards/LocalLeaderboardView.h"
#include "progression/leaderboards/OculusLeaderboardsController.h"
#include "progression/leaderboards/REVozaLeaderboardViewController.h"
#include "progression/leaderboards/REVozaLeaderboardsController.h"
#include "progression/leaderboards/UpdateLeaderboards.h"
#include "pvp/tournament/web/TournamentWebSettings.h"

namespace Halvesk {
namespace {

// Used for the number of rows built and for the store views' entryCount, so that the two agree.
constexpr int RowCount = 10;
/// Of the rows around the player on an arcade's boards.
constexpr int RivalCount = 6;
constexpr Color Highlight = Color::Hex(0xB0470F);

/// The columns of every table, as wide as their weights.
const std::vector<float> ColumnWeights{1.2f, 5, 2.2f, 1.4f};

/// A board for each single-player mode of every wave map in the catalogue, named after the map, so that a map
/// added to the catalogue has its boards too.
std::vector<LeaderboardNameData> BoardNames() {
    using Mode = GameInfoCore::SingleplayerGameType;
    // Every wave map gives two entries, one for each mode. A map whose enum value is named Castle
    // would get "Castle-WithSpells" and "Castle-WithoutSpells". The name comes from the enum, so
    // renaming a value there gives the map differently named boards.
    std::vector<LeaderboardNameData> rows;
    for (const Map& map : MapsCatalogue().Maplist) {
        // Maps of other types get no entry, and so no board name.
        if (map.GameType != GameType::Waves) {
            continue;
        }
        const std::string name{EnumName(map.MapName)};
        rows.push_back({map.MapName, Mode::WithSpells, name + "-WithSpells"});
        rows.push_back({map.MapName, Mode::WithoutSpells, name + "-WithoutSpells"});
    }
    return rows;
}

/// One board keeps the results of every tournament, whichever single-player mode was last chosen.
std::vector<LeaderboardNameData> TournamentBoardNames() {
    using Mode = GameInfoCore::SingleplayerGameType;
    // Both modes lead to the same name, so a lookup by map and mode ends at one board either way.
    return {{MapNames::TournamentMenu, Mode::WithSpells, "Tournaments"},
            {MapNames::TournamentMenu, Mode::WithoutSpells, "Tournaments"}};
}

void AddColumnHeadings(const Area& area, bool hasWave) {
    // The weights add up to 9.8, so a table 980 wide gets columns of 120, 500, 220 and 140 before
    // gaps. The rows use the same weights, which keeps the headings above their figures. Without
    // waves the fourth column stays empty and the others keep their width.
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
    // `area` is a copy, from which the headings take their strip first; the rows then share the
    // height that is left.
    AddColumnHeadings(area.CutTop(Kit::SmallText + 12, 4), hasWave);
    std::vector<Ref<EntryView>> rows;
    const std::vector<Area> places = area.Rows(count, 2);
    for (int index = 0; index < count; ++index) {
        const Area row = places[index].Group("Row " + std::to_string(index + 1));
        // Indices count from zero, so the plates lie under the first, third, fifth and later odd
        // rows.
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
        // Without a wave column view.Wave stays unset.
        if (hasWave) {
            view.Wave = AddLabel(columns[3], {}, style);
        }
        // Comes after the labels are assigned, so that the view has its texts when it is cleared.
        view.ClearEntryView();
        rows.push_back(view);
    }
    return rows;
}

/// A table with its heading, on a group of its own that can be hidden and moved.
Area AddTable(const Area& area, std::string name, const Caption& heading) {
    // The area returned begins below the heading, but its object is the whole table. Hiding or
    // moving that object therefore takes the heading along.
    Area table = area.Group(std::move(name));
    AddHeading(table.CutTop(Kit::RowHeight), heading);
    return table;
}

/// Two tables side by side on a group of their own; the first moves to the middle when it stands alone.
struct TablePair {
    Area room;
    Area first;
    Area second;
    SceneObject& alone;
};

// The caller gets both tables switched off and has to hand their objects to a view that shows
// them. The group is separate for every call, so a view with all its tables can be hidden at once.
TablePair AddTablePair(const Area& window, std::string name, const Caption& firstHeading,
                       const Caption& secondHeading) {
    const Area room = window.Group(std::move(name));
    const std::vector<Area> halves = room.Columns(2, 40);
    const Area first = AddTable(halves[0], "Top", firstHeading);
    const Area second = AddTable(halves[1], "Around", secondHeading);
    // An empty object that marks a place: the room's middle at the first table's height. A table
    // moved there keeps its height and changes just its place from left to right.
    SceneObject& alone = room.Object().AddChild("Alone", {0, first.Object().LocalPosition().y, 0});
    first.Object().SetActive(false);
    second.Object().SetActive(false);
    return {room, first, second, alone};
}

/// Hidden until a board is asked for.
SceneObject& AddLoadingSign(const Area& room) {
    SceneObject& sign = AddLabel(room.Group("Loading"), &CoreTexts::lbLoadingLeaderboard,
                                 {.size = Kit::LargeText, .color = Kit::FadedInk})
                            .Object();
    sign.SetActive(false);
    return sign;
}

template <class View>
struct TopAndRivals {
    // The room is returned beside the view so that the caller can add to it, as AddVenueTables
    // does with its error text.
    View& view;
    Area room;
};

/// The top ten beside fewer rows of rivals, which an arcade's views show, on a component of its own.
template <class View>
TopAndRivals<View> AddTopAndRivals(const Area& window, std::string name, bool hasWave) {
    // Fits any View that has the fields assigned below; LocalLeaderboardView and
    // REVozaLeaderboardViewController are the two used here.
    TablePair tables = AddTablePair(window, std::move(name), &CoreTexts::lbTopPlayers, &CoreTexts::lbCurrentRivals);
    auto& view = tables.room.Object().Add<View>();
    view.top10Entries = AddRows(tables.first, RowCount, hasWave);
    view.top10Object = tables.first.Object();
    // Six rows over the full height would be much taller than the ten beside them. The inset of 80
    // above and below brings the heights closer and leaves the rivals in the middle of their
    // column.
    view.rivalsEntries = AddRows(tables.second.Inset(0, 80), RivalCount, hasWave);
    view.rivalsObject = tables.second.Object();
    view.Top10LeaderboardPosition = tables.alone;
    view.loadingIndicator = AddLoadingSign(tables.room);
    return {view, tables.room};
}

/// The names of the boards, on an object of their own.
LeaderboardNameGetter& AddBoardNames(SceneObject& object) {
    // Every call adds a new name table with its own entries, so the two callers share nothing
    // through it.
    auto& names = object.Add<LeaderboardNameGetter>();
    names.leaderboardNameDatas = BoardNames();
    return names;
}

LeaderboardViewController& AddStoreTables(const Area& window) {
    TablePair tables = AddTablePair(window, "Store", &CoreTexts::lbTopPlayers, &CoreTexts::lbYourRivals);
    auto& store = tables.room.Object().Add<LeaderboardViewController>();
    store.entryCount = RowCount;
    store.GlobalTop = AddRows(tables.first, RowCount, false);
    store.GlobalTopLeaderboard = tables.first.Object();
    store.PlayerAround = AddRows(tables.second, RowCount, false);
    store.PlayerAroundLeaderboard = tables.second.Object();
    store.Top10LeaderboardPosition = tables.alone;
    store.loadingIndicator = AddLoadingSign(tables.room);
    return store;
}

REVozaLeaderboardViewController& AddVenueTables(const Area& window) {
    // The result is a copy, but `view` in it is a reference to the component, so it can be
    // returned after the copy is gone. The error text gets a group over both tables, because it
    // concerns the view as a whole.
    const auto [view, room] = AddTopAndRivals<REVozaLeaderboardViewController>(window, "Venue", true);
    view.errorText = AddLabel(room.Group("Error").Centered({1200, 200}), {}, {.color = Kit::RedInk});
    return view;
}

} // namespace

// Differs from AddStoreTables in its rows, which are those of the standings and go into the view's
// tournament fields, and in the flag that marks the view as a tournament's. The tables' objects,
// the marker and the loading sign go into the same fields as there.
TournamentResultsTables AddTournamentResultsTables(const Area& board) {
    TablePair tables = AddTablePair(board, "Store", &CoreTexts::lbTopPlayers, &CoreTexts::lbYourRivals);
    auto& view = tables.room.Object().Add<LeaderboardViewController>();
    view.isTournamentLeaderbord = true;
    view.entryCount = RowCount;
    view.GlobalTopTournament = AddStandingsRows(tables.first, StandingsBoard::MainMenu, RowCount, 4);
    view.GlobalTopLeaderboard = tables.first.Object();
    view.PlayerAroundTournament = AddStandingsRows(tables.second, StandingsBoard::MainMenu, RowCount, 4);
    view.PlayerAroundLeaderboard = tables.second.Object();
    view.Top10LeaderboardPosition = tables.alone;
    view.loadingIndicator = AddLoadingSign(tables.room);
    // Lies over the tables and starts hidden; the view holds it, to show when there is nothing to
    // list.
    SceneObject& empty = AddLabel(tables.room.Group("Empty"), &CoreTexts::txtNoResultsYet,
                                  {.size = Kit::LargeText, .color = Kit::FadedInk})
                             .Object();
    empty.SetActive(false);
    view.noTournamentLeaderboardIndicator = empty;

    // These components stand under the board itself, whereas the match's window gets a separate
    // object for them. Both directions of the link between view and calls are needed, and the
    // caller receives both parts.
    SceneObject& services = tables.room.Object().AddChild("Store calls");
    auto& names = services.Add<LeaderboardNameGetter>();
    names.leaderboardNameDatas = TournamentBoardNames();
    auto& calls = services.Add<OculusLeaderboardsController>();
    calls.leaderboardNameGetter = names;
    calls.leaderboardViewController = view;
    view.oculusLeaderboardsController = calls;
    return {view, calls};
}

// The views come first, as everything after them is wired to them. The caller has to list the
// returned window among its transitions, since that is not done here.
LeaderboardsWindow AddLeaderboardsWindow(SceneObject& menu, SceneObject& services) {
    Area window = AddWindow<LeaderboardsLocalizer>(menu, "LeaderboardsWindow", {1500, 900}, &CoreTexts::btLeaderboards);
    auto& controller = window.Object().Add<LeaderboardsWindowWSController>();
    AddButton(CutButtonRow(window, 1)[0], "Back", &CoreTexts::btBack)
        .OnPress(controller, &LeaderboardsWindowWSController::OnBack);

    // A store's boards, this machine's and the venue's, of which the build and the arcade's setting show one.
    LeaderboardViewController& store = AddStoreTables(window);
    // An arcade never shows the store's tables, which would otherwise stand behind its own once they were shown.
    if (GameInfoCore::isArcadeBuild) {
        store.Object().SetActive(false);
    }
    LocalLeaderboardView& local = AddTopAndRivals<LocalLeaderboardView>(window, "Local", false).view;
    REVozaLeaderboardViewController& venue = AddVenueTables(window);
    // Stands on the same object as the local view, so the two are shown and hidden together.
    auto& localBoard = local.Object().Add<LocalLeaderboard>();
    controller.leaderboardViewController = store;
    controller.localLeaderboard = localBoard;
    controller.localLeaderboardView = local;
    controller.rEVozaLeaderboardViewController = venue;

    SceneObject& otherStores = window.Object().AddChild("Other stores");
    // Gets the store's view and the local board as the controller does, and the Steam and Viveport
    // controllers besides.
    auto& switcher = window.Object().Add<LeaderboardsLocalViveportSwitcher>();
    switcher.steamLeaderboardsController = otherStores.AddChild("Steam").Add<SteamLeaderboardsController>();
    switcher.vivePortLeaderboardsController =
        otherStores.AddChild("Viveport").Add<ViveportInGameLeaderboardsController>();
    switcher.leaderboardViewController = store;
    switcher.localLeaderboard = localBoard;
    switcher.localLeaderboardView = local;

    // One name table on `services` is enough for the store's calls; the poster below gets another.
    LeaderboardNameGetter& names = AddBoardNames(services);
    auto& calls = services.Add<OculusLeaderboardsController>();
    calls.leaderboardNameGetter = names;
    calls.leaderboardViewController = store;
    store.oculusLeaderboardsController = calls;
    // Results go to the store's view and to the local board. The venue is not wired here, as its
    // own controller stands on the poster.
    auto& results = services.Add<UpdateLeaderboards>();
    results.leaderboardViewController = store;
    results.localLeaderboard = localBoard;

    // The venue's poster outlives the match, with a name table of its own.
    SceneObject& poster = services.AddChild("Venue leaderboard");
    auto& venueCalls = poster.Add<REVozaLeaderboardsController>();
    venueCalls.apiUrl = TournamentWebSettings::Current().venueLeaderboard;
    // Sharing the table on `services` would tie the poster to an object that it is meant to
    // outlive.
    venueCalls.leaderboardNameGetter = AddBoardNames(poster);
    return {window, store};
}

} // namespace Halvesk
