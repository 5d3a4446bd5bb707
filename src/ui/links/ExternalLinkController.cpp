/*
 * Opens a web link, or tries an app first and falls back to the link if no pause is noticed.
 */
#include "ui/links/ExternalLinkController.h"

#include "platform/system/Application.h"
#include "platform/system/Log.h"

namespace Halvesk {

void ExternalLinkController::Enabled() {
    WhileEnabled(Application::OnPauseChanged, [this] { isPaused = true; });
}

void ExternalLinkController::OpenLink() {
    if (link.empty()) {
        Log::Error("Link to social button is empty");
    } else {
        Application::OpenAddress(link);
    }
}

void ExternalLinkController::TryToOpenApp() {
    // A second press ends the earlier wait, which could otherwise open the link as well.
    attempt.Stop();
    attempt = StartRoutine(OpenAppOrLink());
}

Routine ExternalLinkController::OpenAppOrLink() {
    // Cleared before the app is opened, so that an earlier pause does not count.
    isPaused = false;
    if (!appLink.empty()) {
        Application::OpenAddress(appLink);
    }
    co_await Seconds(1);
    if (!isPaused) {
        OpenLink();
    }
}

} // namespace Halvesk
