/*
 * Remembers in Preferences that the privacy notice was dealt with, and tells listeners through
 * OnPrivacyHandled.
 */
#include "ui/first_start/PrivacyController.h"

#include "platform/storage/Preferences.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"
#include "ui/links/Addresses.h"

namespace Halvesk {

namespace {

constexpr std::string_view PrivacyHandledKey = "playerPrefsPrivacyDHandled";

} // namespace

bool PrivacyController::WasPrivacyHandled() {
    return Preferences::GetInt(PrivacyHandledKey) == 1;
}

void PrivacyController::SetWasPrivacyHandled(bool wasHandled) {
    Preferences::SetInt(PrivacyHandledKey, wasHandled ? 1 : 0);
    // Raised for false as well, so a listener that needs the answer must ask WasPrivacyHandled.
    OnPrivacyHandled();
}

void PrivacyController::Start() {
    if (WasPrivacyHandled()) {
        // Repeats the event for a choice stored earlier, when no button will be pressed to raise
        // it.
        OnPrivacyHandled();
    }
}

void PrivacyController::OnOpenDataPrivacyUrl() {
    const std::string& page = Addresses::Get().privacyPage;
    // The empty test comes first, so OpenAddress is never given an empty address.
    if (page.empty() || !Application::OpenAddress(page)) {
        Log::Error("Failed to get data privacy url: {0}", page.empty() ? "none is set" : "it cannot be opened");
    }
}

void PrivacyController::OnContinue() {
    SetWasPrivacyHandled(true);
    FirstWindowController::OnContinue();
}

} // namespace Halvesk
