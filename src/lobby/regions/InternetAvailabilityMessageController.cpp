/*
 * Waits in a routine until the network is unreachable, then drops the connection attempt and swaps
 * the default text for the notice. The watch ends after one report, and starting it again begins a
 * new one.
 */
#include "lobby/regions/InternetAvailabilityMessageController.h"

#include "lobby/regions/RegionListWindowController.h"
#include "lobby/regions/RegionWindowEnabler.h"
#include "platform/system/Application.h"
#include "platform/widgets/Text.h"

namespace Halvesk {

void InternetAvailabilityMessageController::StartCheckingForInternetConnection() {
    // An earlier report leaves the notice showing, so the default text is restored first.
    ShowNoInternet(false);
    StartRoutine(WatchReachability());
}

Routine InternetAvailabilityMessageController::WatchReachability() {
    co_await NextFrame();
    co_await Until([] { return !Application::IsNetworkReachable(); });
    noConnectionCanvas->SetActive(true);
    regionListWindowController->Hide();
    regionWindowEnabler->StopConnecting();
    ShowNoInternet(true);
}

void InternetAvailabilityMessageController::ShowNoInternet(bool isShown) {
    defaultText->SetEnabled(!isShown);
    noInternetText->SetEnabled(isShown);
}

} // namespace Halvesk
