/*
 * Shows either progress or the reason why a connection failed, and leads back out of the window.
 * The failure text drives both: while it is empty, progress is shown.
 */
#include "lobby/regions/ConnectingWindowController.h"

#include "foundation/settings/SettingsUtility.h"
#include "lobby/regions/RegionWindowEnabler.h"
#include "platform/network/Network.h"
#include "platform/widgets/Text.h"
#include "ui/localization/ExtraText.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {

void ConnectingWindowController::OnBack() {
    regionWindowEnabler->StopConnecting();
    // With the default region the player never saw the region window, so going back leads to the
    // menu.
    const bool wasRegionWindowSkipped = SettingsUtility::IsUsingDefaultCloudRegionCode();
    SwitchTo(wasRegionWindowSkipped ? WindowType::Menu : WindowsTransitionController::PreviousWindowType());
}

void ConnectingWindowController::Enabled() {
    MainMenuWindowController::Enabled();
    // Removes the failure of an earlier attempt, which would otherwise still be shown.
    failureText->text.clear();
    progress->SetActive(true);
    WhileEnabled(Network::OnDisconnected, &ConnectingWindowController::ShowFailure);
}

void ConnectingWindowController::ShowFailure(DisconnectCause cause) {
    switch (cause) {
    // A disconnect that the client asked for is no failure: the text is left alone.
    case DisconnectCause::ByClient: break;
    case DisconnectCause::ServerUnreachable: failureText->text = ExtraText("lbServerUnreachable"); break;
    case DisconnectCause::ServerFull: failureText->text = ExtraText("lbServerFull"); break;
    case DisconnectCause::WrongProtocolVersion:
        // Connecting has to end here, as another attempt would meet the same mismatch.
        regionWindowEnabler->StopConnecting();
        SwitchTo(WindowType::CommitCompareWarning);
        break;
    default: failureText->text = LocalizedStringsCore::lbProblemWithConnection;
    }
    progress->SetActive(failureText->text.empty());
}

} // namespace Halvesk
