/*
 * Asks the store for the best entries and for those around the player, and lays out the tables
 * once both answers are in. UpdateLeaderboard waits for the board, hides the tables behind the
 * loading sign and sends the two requests; OnEntries turns an answer into entries, and
 * UpdateLeaderboardTable hands them to FillTop or FillAround. Those raise getRequestingGlobalTop
 * and getRequesingPlayerAround, which here mean that the answer has arrived.
 * shouldDisplayPlayerAroundLeaderboard then picks the layout. Tournament boards take the same
 * path, but their scores are unpacked into stage, hits and deaths before they are shown.
 */
#include "progression/leaderboards/LeaderboardViewController.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/system/Log.h"
#include "progression/points/PlayerStatistics.h"
#include "pvp/tournament/TournamentLeaderboardViews.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardDTOs.h"

#include <fmt/core.h>

#include <algorithm>

namespace Halvesk {
namespace {

// A score of zero decodes to little more than a rank and a name, so such entries are dropped
// before they can take a spot. The others keep their order.
std::vector<LeaderboardEntry> WithoutEmptyResults(const std::vector<LeaderboardEntry>& entries) {
    std::vector<LeaderboardEntry> kept;
    std::ranges::copy_if(entries, std::back_inserter(kept),
                         [](const LeaderboardEntry& entry) { return entry.PlayerScore != 0; });
    return kept;
}

// The largest score that EncodeTournamentScore makes is 999999992, which fits the entry's 32 bits,
// so no digit of a packed result is lost on the way here.
void ShowTournamentSpot(TournamentTopPlayerSpot& spot, const LeaderboardEntry& entry) {
    const AWSTournamentLeaderboardEntryDTO result =
        DecodeTournamentScore(entry.PlayerScore, entry.PlayerRank, entry.PlayerName);
    spot.SetTopPlayerSpotInMainMenu(result.rank, result.name, std::to_string(result.stage), std::to_string(result.hits),
                                    std::to_string(result.deaths), result.isFinalist,
                                    result.name == GameInfoCore::PlayerName());
}

void SetActive(const Ref<SceneObject>& object, bool isActive) {
    if (object) {
        object->SetActive(isActive);
    }
}

} // namespace

// Reads the fields by their distance from the last digit. 130429942 splits into 13, 042, 994 and
// 2: a finalist at stage 12 with 42 hits and 5 deaths.
AWSTournamentLeaderboardEntryDTO DecodeTournamentScore(std::int64_t score, int rank, const std::string& name) {
    AWSTournamentLeaderboardEntryDTO entry;
    entry.rank = rank;
    entry.name = name;
    entry.playerId = name;
    if (score <= 0) {
        return entry;
    }
    // Stage takes whatever digits stand before the last seven.
    const std::string digits = fmt::format("{:09}", score);
    // Padding to nine digits keeps the offsets below in range: a score of 20 becomes 000000020,
    // with two digits left for the stage.
    const std::size_t size = digits.size();
    const auto field = [&digits](std::size_t from, std::size_t count) { return std::stoi(digits.substr(from, count)); };
    // Read before the stage, which depends on it. A last digit of 0 or 1 means no finalist; the
    // writer uses 0 and 2.
    entry.isFinalist = field(size - 1, 1) > 1;
    entry.stage = field(0, size - 7) - (entry.isFinalist ? 1 : 0);
    entry.hits = field(size - 7, 3);
    entry.deaths = 999 - field(size - 4, 3);
    return entry;
}

// One stage weighs ten million, more than the 9999992 that all lower fields reach together, so
// hits and deaths only order results of equal stage digits. Stage 12, 42 hits, 5 deaths and a
// finalist give 130000000 + 420000 + 9940 + 2. Stage 0 without hits and with 999 deaths packs to
// 0, which the reader takes for no result.
std::int64_t EncodeTournamentScore(int stage, int hits, int deaths, bool isFinalist) {
    // A finalist's stage is written one higher, as the reader takes one off it.
    const std::int64_t stageDigits = std::clamp(stage, 0, 98) + (isFinalist ? 1 : 0);
    const std::int64_t hitDigits = std::clamp(hits, 0, 999);
    const std::int64_t survivalDigits = 999 - std::clamp(deaths, 0, 999);
    return stageDigits * 10'000'000 + hitDigits * 10'000 + survivalDigits * 10 + (isFinalist ? 2 : 0);
}

void LeaderboardViewController::Awake() {
    if (GlobalTopLeaderboard) {
        // Kept before any refresh can move the table to its place for standing alone.
        globalTopLeaderboardInitialLocalPosition = GlobalTopLeaderboard->LocalPosition();
    }
    // Serves until the store names its user, and stays if that request fails.
    leaderboardPlayerName = GameInfoCore::PlayerName();
    const Ref<LeaderboardViewController> self(this);
    Store::Current().GetLoggedInUser([self](const StoreAnswer<StoreUser>& answer) {
        if (self && !answer.IsError()) {
            self->SetLeaderboardPlayerName(answer.value.name);
        }
    });
}

// Forgets an answer that came without its partner, so that it does not count towards the next
// refresh.
void LeaderboardViewController::Disabled() {
    getRequestingGlobalTop = false;
    getRequesingPlayerAround = false;
    SetIsLeaderboardLoading(false);
}

void LeaderboardViewController::SetIsLeaderboardLoading(bool isLoading) {
    isLeaderboardLoading = isLoading;
    if (isLoading) {
        SetActive(GlobalTopLeaderboard, false);
        SetActive(PlayerAroundLeaderboard, false);
        if (!loadingIndicator) {
            Log::Warning("LoadIndicator is null");
        }
        SetActive(loadingIndicator, true);
        return;
    }
    SetActive(loadingIndicator, false);
    SetActive(GlobalTopLeaderboard, true);
    if (!GlobalTopLeaderboard) {
        return;
    }
    if (!shouldDisplayPlayerAroundLeaderboard) {
        // The table around the player stays hidden, as the loading step left it. Without a marker
        // the top table keeps its present place.
        if (Top10LeaderboardPosition) {
            GlobalTopLeaderboard->SetPosition(Top10LeaderboardPosition->Position());
        }
    } else {
        // Undoes the move of an earlier refresh that showed the top table alone.
        GlobalTopLeaderboard->SetLocalPosition(globalTopLeaderboardInitialLocalPosition);
        SetActive(PlayerAroundLeaderboard, true);
    }
}

Routine LeaderboardViewController::UpdateLeaderboard() {
    if (isTournamentLeaderbord) {
        SetActive(noTournamentLeaderboardIndicator, false);
    }
    co_await Until([this] { return IsLeaderboardFound; });
    SetIsLeaderboardLoading(true);
    shouldDisplayPlayerAroundLeaderboard = false;
    // Both flags go down before the requests are sent, since the answers raise them and the
    // loading sign goes only when both are up.
    getRequestingGlobalTop = false;
    getRequesingPlayerAround = false;
    if (oculusLeaderboardsController) {
        oculusLeaderboardsController->GetLeaderboardEntries(LeaderboardType::Top, entryCount);
        oculusLeaderboardsController->GetLeaderboardEntries(LeaderboardType::PlayerAround, entryCount);
    }
}

Routine LeaderboardViewController::SaveScore(bool isForcingScoreUpdate) {
    co_await Until([this] { return IsLeaderboardFound; });
    // The points are read after the wait, so the upload takes the number that stands when the
    // board is found, not the one at the call.
    if (playerStatistics) {
        co_await SaveScore(playerStatistics->PointsNumber(), isForcingScoreUpdate);
    }
}

Routine LeaderboardViewController::SaveScore(int score, bool) {
    co_await Until([this] { return IsLeaderboardFound; });
    // Results of zero points or less are not sent.
    if (score > 0 && oculusLeaderboardsController) {
        oculusLeaderboardsController->SetLeaderboardEntry(score);
    }
}

void LeaderboardViewController::SetLeaderboardEntry(bool isForcingScoreUpdate) {
    StartRoutine(SaveScore(isForcingScoreUpdate));
}

void LeaderboardViewController::SetLeaderboardEntry(int score, bool isForcingScoreUpdate) {
    StartRoutine(SaveScore(score, isForcingScoreUpdate));
}

void LeaderboardViewController::OnEntries(LeaderboardType type, const StoreAnswer<std::vector<StoreScore>>& answer) {
    const bool isTop = type == LeaderboardType::Top;
    if (answer.IsError()) {
        // The player has no entry: the top table stands alone. Any other failure leaves the loading sign.
        if (!isTop && answer.errorCode == Store::UserHasNoScore) {
            // An empty list still counts as this table's answer: it raises the flag, and the
            // loading can end once the top entries are in.
            UpdateLeaderboardTable({}, LeaderboardRequestState::RequestingPlayerAround);
        }
        return;
    }
    std::vector<LeaderboardEntry> entries;
    for (const StoreScore& score : answer.value) {
        entries.push_back({score.userName, score.rank, static_cast<std::int32_t>(score.score)});
        if (isTop) {
            Log::Info("{}-{}-{}", score.userName, score.rank, score.score);
        }
    }
    UpdateLeaderboardTable(entries, isTop ? LeaderboardRequestState::RequestingGlobalTop
                                          : LeaderboardRequestState::RequestingPlayerAround);
}

void LeaderboardViewController::FillTop(const std::vector<LeaderboardEntry>& entries) {
    if (isTournamentLeaderbord) {
        const std::vector<LeaderboardEntry> results = WithoutEmptyResults(entries);
        hasTournamentEntries = !results.empty();
        for (std::size_t i = 0; i < results.size() && i < GlobalTopTournament.size(); ++i) {
            ShowTournamentSpot(*GlobalTopTournament[i], results[i]);
            if (results[i].PlayerName == leaderboardPlayerName) {
                // The player stands among the best: the rows around him are not waited for.
                shouldDisplayPlayerAroundLeaderboard = false;
                getRequesingPlayerAround = true;
            }
        }
    } else {
        for (std::size_t i = 0; i < entries.size() && i < GlobalTop.size(); ++i) {
            const bool isLocal = entries[i].PlayerName == leaderboardPlayerName;
            GlobalTop[i]->UpdateEntryView(entries[i].PlayerName, entries[i].PlayerRank, entries[i].PlayerScore,
                                          isLocal);
            if (isLocal) {
                shouldDisplayPlayerAroundLeaderboard = false;
            }
        }
    }
    getRequestingGlobalTop = true;
}

void LeaderboardViewController::FillAround(const std::vector<LeaderboardEntry>& entries) {
    // Leaves hasTournamentEntries as the caller set it, so a player without an entry does not
    // bring up the sign for an empty tournament.
    if (entries.empty()) {
        shouldDisplayPlayerAroundLeaderboard = false;
    } else if (isTournamentLeaderbord) {
        const std::vector<LeaderboardEntry> results = WithoutEmptyResults(entries);
        hasTournamentEntries = !results.empty();
        bool showsThePlayer = false;
        for (int index = 0; index < entryCount && index < static_cast<int>(PlayerAroundTournament.size()); ++index) {
            if (index < static_cast<int>(results.size())) {
                ShowTournamentSpot(*PlayerAroundTournament[index], results[index]);
                showsThePlayer = showsThePlayer || results[index].PlayerName == GameInfoCore::PlayerName();
            } else {
                PlayerAroundTournament[index]->SetSpotBlank();
            }
        }
        // Dropping empty results may have dropped the player's own, and then the table is not
        // shown.
        shouldDisplayPlayerAroundLeaderboard = showsThePlayer;
    } else {
        for (int index = 0; index < entryCount && index < static_cast<int>(PlayerAround.size()); ++index) {
            if (index < static_cast<int>(entries.size())) {
                const LeaderboardEntry& entry = entries[index];
                PlayerAround[index]->UpdateEntryView(entry.PlayerName, entry.PlayerRank, entry.PlayerScore,
                                                     entry.PlayerName == leaderboardPlayerName);
            } else {
                PlayerAround[index]->ClearEntryView();
            }
        }
        shouldDisplayPlayerAroundLeaderboard = true;
    }
    getRequesingPlayerAround = true;
}

void LeaderboardViewController::UpdateLeaderboardTable(const std::vector<LeaderboardEntry>& entries,
                                                       LeaderboardRequestState state) {
    // Set anew for this answer; only the tournament branches that filter their results can lower
    // it.
    hasTournamentEntries = true;
    if (state == LeaderboardRequestState::RequestingGlobalTop) {
        FillTop(entries);
    } else if (state == LeaderboardRequestState::RequestingPlayerAround) {
        FillAround(entries);
    }
    if (isTournamentLeaderbord && !hasTournamentEntries) {
        // The tables stay hidden here, as SetIsLeaderboardLoading is not called: the sign for an
        // empty tournament stands in their place.
        SetActive(loadingIndicator, false);
        SetActive(noTournamentLeaderboardIndicator, true);
    } else if (getRequestingGlobalTop && getRequesingPlayerAround) {
        // The answers may come in either order, and the second one gets here. The flags are
        // lowered for the next refresh before the layout is chosen.
        getRequestingGlobalTop = false;
        getRequesingPlayerAround = false;
        SetIsLeaderboardLoading(false);
    }
}

} // namespace Halvesk
