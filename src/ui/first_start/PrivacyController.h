#pragma once

#include "ui/first_start/FirstWindowController.h"

namespace Halvesk {

/// Opens the privacy page, and remembers that the player has dealt with it.
class PrivacyController : public FirstWindowController {
public:
    static inline Event<> OnPrivacyHandled;

    static bool WasPrivacyHandled();
    static void SetWasPrivacyHandled(bool wasHandled);

    bool CheckIfWindowShouldBeQueued() override { return false; }
    /// Logs an error if there is no page to open.
    void OnOpenDataPrivacyUrl();
    void OnContinue() override;

private:
    void Start() override;
};

} // namespace Halvesk
