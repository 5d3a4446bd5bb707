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
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/menu/DisconnectionWindowController.h"
#include "ui/menu/TournamentSwitches.h"

namespace Halvesk {
namespace {

void ShowWindowPart(const Ref<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void DisclaimerWindowController::OnContinueButtonClick() {
    if (!toggle->IsOn()) {
        errorText->Object().SetActive(true);
        return;
    }
    Join();
}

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
    const Ref<LastTournamentLeaderboardController> self(*this);
    const std::string localId = TournamentLeaderboardController::GetPlayerID();
    AWSTournamentLeaderboardController::GetFromAWS(
        ServerListController::RegionCode, localId,
        [self, localId](const std::vector<AWSTournamentLeaderboardEntryDTO>& finalists) {
            if (!self) {
                return;
            }
            ShowWindowPart(self->loadingIndicator, false);
            for (std::size_t i = 0; i < self->playerSpotList.size(); ++i) {
                TournamentTopPlayerSpot& row = *self->playerSpotList[i];
                if (i < finalists.size()) {
                    const AWSTournamentLeaderboardEntryDTO& entry = finalists[i];
                    row.SetTopPlayerSpotInMainMenu(
                        entry.rank, entry.name, std::to_string(entry.stage), std::to_string(entry.lastStageHits),
                        std::to_string(entry.lastStageDeaths), true, entry.playerId == localId);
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

} // namespace Halvesk
