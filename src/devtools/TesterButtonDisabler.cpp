/*
 * Hides the button on waking and, outside release builds, shows it by the master role for as long
 * as the component is enabled.
 */
#include "devtools/TesterButtonDisabler.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/network/Network.h"

namespace Halvesk {

void TesterButtonDisabler::Awake() {
    if (testerButton) {
        testerButton->SetActive(false);
    }
}

void TesterButtonDisabler::Enabled() {
    if (GameInfoCore::isReleaseBuild) {
        return;
    }
    WhileEnabled(Network::OnMasterSwitched, [this](Ref<NetworkPlayer>) { Show(); });
    WhileEnabled(Network::OnJoinedRoom, &TesterButtonDisabler::Show);
    // The events only tell of later changes, so the present role is applied at once.
    Show();
}

void TesterButtonDisabler::Show() {
    if (testerButton) {
        testerButton->SetActive(Network::IsMaster());
    }
}

} // namespace Halvesk
