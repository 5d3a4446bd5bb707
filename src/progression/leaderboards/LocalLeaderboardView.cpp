/*
 * Fills two tables from rows sorted best first: the top rows, and a window of rows around the
 * current player. ShowLeaderboards hides everything, turns the top table on, and turns the rivals
 * table on only for a player ranked below the top one. A row's place is its index plus one, so the
 * order of the list decides the places shown.
 */
#include "progression/leaderboards/LocalLeaderboardView.h"

#include "progression/leaderboards/LocalLeaderboard.h"

#include <algorithm>

namespace Halvesk {
namespace {

int IndexOfPlayer(const std::vector<LocalLeaderboardDataRow>& rows) {
    const auto found = std::ranges::find(rows, LocalLeaderboard::PlayerGUID(), &LocalLeaderboardDataRow::Id);
    return found != rows.end() ? static_cast<int>(found - rows.begin()) : -1;
}

void Show(EntryView& view, const LocalLeaderboardDataRow& row, int index) {
    view.UpdateEntryView(row.Name, index + 1, row.Points, row.Id == LocalLeaderboard::PlayerGUID());
}

} // namespace

// With 6 views and 20 rows, index 10 has 3 rows above and 2 below, giving 7 to 12. Index 18 has
// only 1 row below, so above grows to min(18, 4) = 4 and the window is 14 to 19. Index 1 gives 0
// to 5.
RivalsWindow RivalsAround(int index, int count, int views) {
    int above = views / 2;
    int below = above - 1;
    const int rowsBelow = count - index - 1;
    if (index < above || rowsBelow < below) {
        if (rowsBelow < below) {
            // The limit of index keeps the first row from falling below 0 on a short board: index
            // 1 of 3 rows with 6 views gives 0 to 2.
            above = std::min(index, views - 1 - rowsBelow);
            below = rowsBelow;
        } else {
            above = index;
            below = std::min(rowsBelow, views - 1 - index);
        }
    }
    return {index - above, index + below};
}

void LocalLeaderboardView::Awake() {
    if (top10Object) {
        // Kept before the first show, because ShowTop10Leaderboard moves the object.
        initialTop10position = top10Object->LocalPosition();
    }
}

void LocalLeaderboardView::CleanLeaderboardsWindow() {
    for (const Ref<SceneObject>& part : {loadingIndicator, top10Object, rivalsObject}) {
        if (part) {
            part->SetActive(false);
        }
    }
}

void LocalLeaderboardView::ShowLoadingIndicator() {
    if (loadingIndicator) {
        loadingIndicator->SetActive(true);
    }
}

void LocalLeaderboardView::ShowLeaderboards(const std::vector<LocalLeaderboardDataRow>& rows) {
    CleanLeaderboardsWindow();
    ShowTop10Leaderboard(rows);
    ShowCurrentRivalsLeaderboard(rows);
}

void LocalLeaderboardView::ShowTop10Leaderboard(const std::vector<LocalLeaderboardDataRow>& rows) {
    top10Object->SetActive(true);
    const int player = IndexOfPlayer(rows);
    if (player >= 0 && player < std::ssize(top10Entries)) {
        top10Object->SetPosition(Top10LeaderboardPosition->Position());
    } else {
        // An earlier call may have moved the table, so it is put back to leave the rivals table
        // its place.
        top10Object->SetLocalPosition(initialTop10position);
    }
    const int shown = std::min(std::ssize(rows), std::ssize(top10Entries));
    for (int index = 0; index < shown; ++index) {
        Show(*top10Entries[index], rows[index], index);
    }
}

void LocalLeaderboardView::ShowCurrentRivalsLeaderboard(const std::vector<LocalLeaderboardDataRow>& rows) {
    const int player = IndexOfPlayer(rows);
    // The bound matches the one in ShowTop10Leaderboard: a player listed there gets no second
    // table. Change both together.
    if (player < 0 || player < std::ssize(top10Entries)) {
        return;
    }
    rivalsObject->SetActive(true);
    const RivalsWindow window =
        RivalsAround(player, static_cast<int>(rows.size()), static_cast<int>(rivalsEntries.size()));
    for (int index = window.first, view = 0; index <= window.last && view < std::ssize(rivalsEntries);
         ++index, ++view) {
        Show(*rivalsEntries[view], rows[index], index);
    }
}

} // namespace Halvesk
