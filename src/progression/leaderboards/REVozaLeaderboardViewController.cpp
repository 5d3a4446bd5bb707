/*
 * Shows the venue's answer in a top table and, when the player is not among the best entries, a
 * table of the entries around them. Places come from the entries themselves, not from their order
 * in the list. Showing an answer or an error clears the window first, so one replaces the other.
 * Errors arrive through the posting controller's static event, which this view listens to from
 * Awake until Destroyed.
 */
#include "progression/leaderboards/REVozaLeaderboardViewController.h"

#include "platform/widgets/Markup.h"
#include "platform/widgets/Text.h"
#include "progression/leaderboards/LocalLeaderboardView.h"
#include "progression/leaderboards/REVozaLeaderboardsController.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <algorithm>

namespace Halvesk {
namespace {

bool IsPlayers(const REVozaLeaderboardEntryResponseDTO& entry) {
    return entry.PlayerGuid == REVozaLeaderboardsController::LocalPlayerGUID();
}

void Show(EntryView& view, const REVozaLeaderboardEntryResponseDTO& entry) {
    view.UpdateEntryView(entry.PlayerName, entry.placeInRank, entry.Score, entry.WaveNumber, IsPlayers(entry));
}

} // namespace

void REVozaLeaderboardViewController::Awake() {
    REVozaLeaderboardsController::OnWWWError.Add(this, &REVozaLeaderboardViewController::OnLeaderboardsError);
}

void REVozaLeaderboardViewController::Destroyed() {
    // The event is static and does not end with this component, so the handler added in Awake has
    // to be taken out here.
    REVozaLeaderboardsController::OnWWWError.Remove(this, &REVozaLeaderboardViewController::OnLeaderboardsError);
}

void REVozaLeaderboardViewController::CleanLeaderboardsWindow() {
    if (errorText) {
        errorText->text.clear();
    }
    for (const Ref<SceneObject>& part : {loadingIndicator, top10Object, rivalsObject}) {
        if (part) {
            part->SetActive(false);
        }
    }
}

void REVozaLeaderboardViewController::ShowLoadingIndicator() {
    if (loadingIndicator) {
        loadingIndicator->SetActive(true);
    }
}

void REVozaLeaderboardViewController::ShowLeaderboards(const REVozaLeaderboardEntriesResponseDTO& answer) {
    CleanLeaderboardsWindow();
    top10Object->SetActive(true);
    // Limited by both sizes: 7 entries with 10 views fill 7 views, and 12 entries fill 10.
    const std::size_t shown = std::min(answer.bestScores.size(), top10Entries.size());
    for (std::size_t index = 0; index < shown; ++index) {
        Show(*top10Entries[index], answer.bestScores[index]);
    }
    if (std::ranges::any_of(answer.bestScores, IsPlayers)) {
        top10Object->SetPosition(Top10LeaderboardPosition->Position());
        return;
    }
    rivalsObject->SetActive(true);
    const auto& around = answer.scoreNegihborhood;
    const auto player = std::ranges::find_if(around, IsPlayers);
    if (player == around.end()) {
        return;
    }
    // The window is counted in positions of this list, not in ranks. A player ranked 57 who is
    // third of 5 entries has index 2, and 4 views then show positions 0 to 3.
    const RivalsWindow window = RivalsAround(static_cast<int>(player - around.begin()), static_cast<int>(around.size()),
                                             static_cast<int>(rivalsEntries.size()));
    for (int index = window.first, view = 0; index <= window.last && view < std::ssize(rivalsEntries);
         ++index, ++view) {
        Show(*rivalsEntries[view], around[index]);
    }
}

void REVozaLeaderboardViewController::OnLeaderboardsError(const std::string& message) {
    // This has to come before the text is set, since it clears errorText too.
    CleanLeaderboardsWindow();
    if (errorText) {
        errorText->text = EscapeMarkup(LocalizedStringsCore::lbError + ": " + message);
    }
}

} // namespace Halvesk
