/*
 * Leads a player into a tournament and shows him boards of its results. The disclaimer wants a
 * ticked toggle before it hands over to BeforeEnrollmentTournamentController, whose static flag
 * also makes the disconnection notice continue by itself. The last tournament's board requests its
 * data when enabled, while the other board waits for AWSTournamentLeaderboardController to
 * announce a response. Both find the local player by comparing entries with GetPlayerID, and both
 * reuse the scene's fixed rows, blanking those without an entry.
 */
#include "pvp/tournament/entry/TournamentEntryWindows.h"

#include "lobby/browser/ServerListController.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentLeaderboardViews.h"
#include "pvp/tournament/entry/BeforeEnrollmentTournamentController.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardDTOs.h"

#include "ui/localization/LocalizedStringsCore.h"
#include "ui/menu/DisconnectionWindowController.h"
#include "ui/menu/TournamentSwitches.h"
#include <algorithm>

namespace Halvesk {
namespace {

void ShowWindowPart(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void ShowEntry(TournamentTopPlayerSpot& row, const AWSTournamentLeaderboardEntryDTO& entry,
               const std::string& localId) {
    row.SetTopPlayerSpotInMainMenu(entry.rank, entry.name, std::to_string(entry.stage), std::to_string(entry.hits),
                                   std::to_string(entry.deaths), entry.isFinalist, entry.playerId == localId);
}

} // namespace

// Without agreement nothing is joined; the error then stays until the toggle is flipped or the
// window is disabled.
void DisclaimerWindowController::OnContinueButtonClick() {
    if (!toggle->IsOn()) {
        errorText->Object().SetActive(true);
        return;
    }
    Join();
}

// Goes to Join without looking at the toggle, so a rejoining player need not agree again.
void DisclaimerWindowController::OnRejoinClick() {
    Join();
}

void DisclaimerWindowController::Join() {
    if (tournamentOnJoinCanvasDisabler) {
        tournamentOnJoinCanvasDisabler->DisableCanvas();
    }
    enrollmentTournamentController->ReactOnJoinButtonPressed();
}

void DisclaimerWindowController::OnLinkClick() {
    if (urlToPrivacyPolicy.empty()) {
        Log::Warning("The tournament's privacy policy has no address");
        return;
    }
    Application::OpenAddress(urlToPrivacyPolicy);
}

void DisclaimerWindowController::ToggleAgreement() {
    toggle->SetIsOn(!toggle->IsOn());
    errorText->Object().SetActive(false);
}

void DisclaimerWindowController::SetStateBeforeDisclaimer() {
    // Switching the object off disables this component too, and Disabled unticks the toggle, so
    // the next visit asks for agreement afresh.
    Object().SetActive(false);
    ShowWindowPart(enrollmentWindow, true);
}

void DisclaimerWindowController::SetInitialDisclaimerState() {
    if (toggle) {
        toggle->SetIsOn(false);
    }
    if (errorText) {
        errorText->Object().SetActive(false);
    }
}

void TournamentDisconnectionWindowDisabler::Enabled() {
    // The flag is read at the moment of enabling, so it must be set before the notice appears.
    if (BeforeEnrollmentTournamentController::shouldJoinTournamentAfterDisconnection && disconnectionWindowController) {
        disconnectionWindowController->OnContinue();
    }
}

void LastTournamentLeaderboardController::Enabled() {
    for (const Ref<SceneObject>& shown : {bestArchersParent, noLeaderboardIndicator, loadingIndicator}) {
        ShowWindowPart(shown, false);
    }
    errorIndicatorText->Object().SetActive(false);
    ShowWindowPart(loadingIndicator, true);
    // The request may end after this component is gone, so both callbacks test self before they
    // touch the board.
    const Ref<LastTournamentLeaderboardController> self(*this);
    const std::string localId = TournamentLeaderboardController::GetPlayerID();
    AWSTournamentLeaderboardController::GetFromAWS(
        ServerListController::RegionCode, localId,
        [self, localId](const std::vector<AWSTournamentLeaderboardEntryDTO>& finalists) {
            if (!self) {
                return;
            }
            ShowWindowPart(self->loadingIndicator, false);
            // Walks the rows, not the finalists: with 10 rows and 3 finalists, rows 0 to 2 are
            // filled and the rest blanked. Finalists beyond the last row are dropped.
            for (std::size_t i = 0; i < self->playerSpotList.size(); ++i) {
                TournamentTopPlayerSpot& row = *self->playerSpotList[i];
                if (i < finalists.size()) {
                    const AWSTournamentLeaderboardEntryDTO& entry = finalists[i];
                    // A service that keeps no scores lists the finalists best first, unranked and at stage 0,
                    // which no finalist ends at: the place stands for the rank, and numbers it lacks are dashes.
                    const int rank = entry.rank > 0 ? entry.rank : static_cast<int>(i) + 1;
                    const auto number = [counted = entry.stage > 0](int value) {
                        return counted ? std::to_string(value) : std::string("-");
                    };
                    row.SetTopPlayerSpotInMainMenu(rank, entry.name, number(entry.stage), number(entry.lastStageHits),
                                                   number(entry.lastStageDeaths), true, entry.playerId == localId);
                } else {
                    row.SetSpotBlank();
                }
            }
            ShowWindowPart(self->bestArchersParent, true);
        },
        [self](const std::string& error) {
            if (!self) {
                return;
            }
            ShowWindowPart(self->loadingIndicator, false);
            self->errorIndicatorText->text = LocalizedStringsCore::txtLoadingError + "\n" + error;
            self->errorIndicatorText->Object().SetActive(true);
        });
}

// Returns inclusive indexes and needs 0 <= local < count. Half the rows go before the player and
// one fewer after him, which with his own fills an even number of rows: 4 rows, 10 entries and
// local 5 give {3, 6}.
std::pair<int, int> AWSTournamentLeaderboardView::RivalsAround(int rows, int count, int local) {
    int before = rows / 2;
    int after = before - 1;
    const int behind = count - 1 - local;
    // Near the end, the rows that nobody behind him can fill go to entries ahead of him. With 4
    // rows, 10 entries and local 9, after is 0 and before is min(9, 3), giving {6, 9}.
    if (behind < after) {
        after = behind;
        before = std::min(local, rows - 1 - behind);
    } else if (local < before) {
        // The mirror case near the top: 4 rows, 10 entries and local 1 give before 1, after min(8,
        // 2), so {0, 3}.
        before = local;
        after = std::min(behind, rows - 1 - local);
    }
    return {local - before, local + after};
}

void AWSTournamentLeaderboardView::Awake() {
    AWSTournamentLeaderboardController::OnResponseAcquired.Add(this, &AWSTournamentLeaderboardView::ShowResponse);
}

void AWSTournamentLeaderboardView::Enabled() {
    ShowWindowPart(top10Object, false);
    ShowWindowPart(rivalsObject, false);
}

void AWSTournamentLeaderboardView::ShowResponse(const AWSTournamentLeaderboardEntriesResponseDTO& response) {
    ShowWindowPart(top10Object, false);
    ShowWindowPart(rivalsObject, false);
    const std::string localId = TournamentLeaderboardController::GetPlayerID();
    // Blanked before filling, so a shorter response leaves no names from an earlier one in the
    // lower rows.
    for (const Ref<TournamentTopPlayerSpot>& row : top10Entries) {
        row->SetSpotBlank();
    }
    for (std::size_t i = 0; i < std::min(top10Entries.size(), response.BestScores.size()); ++i) {
        ShowEntry(*top10Entries[i], response.BestScores[i], localId);
    }
    ShowWindowPart(top10Object, true);

    const auto isLocal = [&localId](const AWSTournamentLeaderboardEntryDTO& entry) {
        return entry.playerId == localId;
    };
    const auto& neighbours = response.ScoreNeighberhood;
    const bool isAmongBest = std::ranges::any_of(response.BestScores, isLocal);
    const auto local = std::ranges::find_if(neighbours, isLocal);
    // Rivals stay hidden if the player is already among the best, is not in his own neighbourhood
    // list, or the scene has no object for them.
    if (isAmongBest || local == neighbours.end() || !rivalsObject) {
        if (Top10LeaderboardPosition && top10Object) {
            top10Object->SetPose(Top10LeaderboardPosition->WorldPose());
        }
        return;
    }
    ShowWindowPart(rivalsObject, true);
    for (const Ref<TournamentTopPlayerSpot>& row : rivalsEntries) {
        row->SetSpotBlank();
    }
    // The range never holds more entries than there are rows, so index - first stays inside
    // rivalsEntries.
    const auto [first, last] = RivalsAround(static_cast<int>(rivalsEntries.size()), static_cast<int>(neighbours.size()),
                                            static_cast<int>(local - neighbours.begin()));
    for (int index = first; index <= last; ++index) {
        ShowEntry(*rivalsEntries[static_cast<std::size_t>(index - first)], neighbours[static_cast<std::size_t>(index)],
                  localId);
    }
}

} // namespace Halvesk
