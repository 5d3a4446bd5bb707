/*
 * Draws the tournament leaderboard as pages of reusable rows. TournamentLeaderboardGUIController
 * keeps the latest player list and the index of the first one shown; new data and the page buttons
 * both end in Draw. Draw fills each row through SetTopPlayerSpot or blanks it when the list has
 * run out. SetTopPlayerSpotInMainMenu fills the same kind of row from ready-made strings.
 */
#include "pvp/tournament/TournamentLeaderboardViews.h"

#include "platform/widgets/Text.h"

namespace Halvesk {
namespace {

// A row need not have every text: one that is not set is skipped, so layouts with fewer columns
// work too.
void Write(const Ref<Text>& text, std::string value) {
    if (text) {
        text->text = std::move(value);
    }
}

void Show(const Ref<SceneObject>& mark, bool shown) {
    if (mark) {
        mark->SetActive(shown);
    }
}

} // namespace

// Entries may be null, so callers have to check each one or go through Write.
std::vector<Ref<Text>> TournamentTopPlayerSpot::Texts() const {
    return {rankSpot,         playerNameSpot,       playerStageSpot,      playerKillsSpot,
            playerDeathsSpot, playerTotalKillsSpot, playerTotalDeathsSpot};
}

// Colours and fills five of the seven texts; the two for totals are left as they are.
void TournamentTopPlayerSpot::SetTopPlayerSpotInMainMenu(int rank, const std::string& playerName,
                                                         const std::string& stage, const std::string& kills,
                                                         const std::string& deaths, bool isFinalResult, bool isLocal) {
    Object().SetActive(true);
    for (const Ref<Text>& text : {rankSpot, playerNameSpot, playerStageSpot, playerKillsSpot, playerDeathsSpot}) {
        if (text) {
            text->color = isLocal ? localPlayerColor : remotePlayerColor;
        }
    }
    Write(rankSpot, std::to_string(rank) + ".");
    Write(playerNameSpot, playerName);
    Write(playerStageSpot, stage);
    Write(playerKillsSpot, kills);
    Write(playerDeathsSpot, deaths);
    // Rows are reused, so the marks of the player shown before are hidden before a new one
    // appears.
    SetStatusSpotBlank();
    if (isFinalResult) {
        ShowMedal(rank, true);
    }
}

void TournamentTopPlayerSpot::SetTopPlayerSpot(int rank, const TournamentPlayer& player, bool isLocal) {
    Object().SetActive(true);
    const bool qualified = player.IsQualified();
    const Color color = isLocal ? (qualified ? localPlayerColor : localNotQualifiedPlayerColor)
                                : (qualified ? remotePlayerColor : remoteNotQualifiedPlayerColor);
    for (const Ref<Text>& text : Texts()) {
        if (text) {
            text->color = color;
        }
    }
    Write(rankSpot, std::to_string(rank) + ".");
    Write(playerNameSpot, player.PlayerName());
    Write(playerStageSpot, std::to_string(player.stageThatGetTo));
    Write(playerKillsSpot, std::to_string(player.Hits()));
    Write(playerDeathsSpot, std::to_string(player.Deaths()));
    Write(playerTotalKillsSpot, std::to_string(player.TotalHits()));
    Write(playerTotalDeathsSpot, std::to_string(player.TotalDeaths()));
    SetStatusSpotBlank();
    // Players of the final get a mark by rank instead of the qualified or unqualified one.
    if (player.isFinal) {
        ShowMedal(rank, false);
    } else {
        Show(qualified ? qualifiedSprite : unqualifiedSprite, true);
    }
}

void TournamentTopPlayerSpot::SetSpotBlank() {
    for (const Ref<Text>& text : Texts()) {
        Write(text, "");
    }
    SetStatusSpotBlank();
}

void TournamentTopPlayerSpot::SetStatusSpotBlank() {
    for (const Ref<SceneObject>& mark : {qualifiedSprite, unqualifiedSprite, goldMedal, silverMedal, bronzeMedal}) {
        Show(mark, false);
    }
}

// The fourth place of a final has no medal and gets the unqualified mark, though not in the main
// menu. Lower ranks get nothing.
void TournamentTopPlayerSpot::ShowMedal(int rank, bool isMainMenu) {
    switch (rank) {
    case 1: Show(goldMedal, true); break;
    case 2: Show(silverMedal, true); break;
    case 3: Show(bronzeMedal, true); break;
    case 4: Show(unqualifiedSprite, !isMainMenu); break;
    default: break;
    }
}

// A page is as long as the number of rows, and the page buttons move by that many.
void TournamentLeaderboardGUIController::Awake() {
    maxPlayersInTopList = static_cast<int>(playerSpotList.size());
    Draw();
}

// Refuses an index past the end and raises a negative one to 0. With 10 players and 4 rows, Next
// goes from 4 to 8, but from 8 the index 12 is refused and the page stays. Previous from 2 gives
// -2 and lands on 0.
void TournamentLeaderboardGUIController::SetTopPlayerIndex(int index) {
    if (index < static_cast<int>(tournamentPlayerList.size())) {
        topPlayerIndex = std::max(index, 0);
    } else {
        topPlayerIndex = std::max(topPlayerIndex, 0);
    }
}

// Keeps topPlayerIndex, so an update does not throw the viewer back to the first page.
void TournamentLeaderboardGUIController::ShowLeaderboard(const std::vector<TournamentPlayerRef>& players) {
    tournamentPlayerList = players;
    Draw();
}

void TournamentLeaderboardGUIController::ReactOnPressNextButton() {
    SetTopPlayerIndex(topPlayerIndex + maxPlayersInTopList);
    Draw();
}

void TournamentLeaderboardGUIController::ReactOnPressPreviousButton() {
    SetTopPlayerIndex(topPlayerIndex - maxPlayersInTopList);
    Draw();
}

void TournamentLeaderboardGUIController::Draw() {
    const std::optional<std::string> localId = TournamentPlayer::LocalPlayerPersistentID();
    for (std::size_t i = 0; i < playerSpotList.size(); ++i) {
        const Ref<TournamentTopPlayerSpot>& row = playerSpotList[i];
        if (!row) {
            continue;
        }
        // The cast needs a topPlayerIndex that is not negative, which SetTopPlayerIndex ensures.
        const std::size_t index = static_cast<std::size_t>(topPlayerIndex) + i;
        if (index >= tournamentPlayerList.size()) {
            row->SetSpotBlank();
            continue;
        }
        const TournamentPlayer& player = *tournamentPlayerList[index];
        // The rank is the place in the whole list, not on the page: the first row of a page
        // starting at index 4 shows 5. Without a local id no row is coloured as the local
        // player's.
        row->SetTopPlayerSpot(static_cast<int>(index) + 1, player, localId == player.PersistentPlayerID());
    }
}

} // namespace Halvesk
