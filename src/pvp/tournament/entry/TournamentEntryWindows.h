#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace Halvesk {

class BeforeEnrollmentTournamentController;
class DisconnectionWindowController;
class OnJoinCanvasDisabler;
class Text;
class Toggle;
class TournamentTopPlayerSpot;

/// What a player agrees to before he enters a tournament, with the way to the privacy policy.
class DisclaimerWindowController : public Component {
public:
    // Set by the scene.
    /// May be empty: then the link opens nothing.
    std::string urlToPrivacyPolicy;
    Ref<Toggle> toggle;
    Ref<Text> errorText;
    Ref<OnJoinCanvasDisabler> tournamentOnJoinCanvasDisabler;
    Ref<SceneObject> enrollmentWindow;
    Ref<BeforeEnrollmentTournamentController> enrollmentTournamentController;

    void OnContinueButtonClick();
    void OnRejoinClick();
    void OnBackButtonClick() { SetStateBeforeDisclaimer(); }
    void OnLinkClick();
    void ToggleAgreement();
    void SetStateBeforeDisclaimer();
    void SetInitialDisclaimerState();

private:
    void Disabled() override { SetInitialDisclaimerState(); }

    void Join();
};

/// Passes over the disconnection notice of a player who is on his way into a tournament.
class TournamentDisconnectionWindowDisabler : public Component {
public:
    Ref<DisconnectionWindowController> disconnectionWindowController;

private:
    void Enabled() override;
};

/// The main menu's board of the best archers of the region's last tournament.
class LastTournamentLeaderboardController : public Component {
public:
    // Set by the scene: the rows, top first.
    std::vector<Ref<TournamentTopPlayerSpot>> playerSpotList;
    Ref<SceneObject> bestArchersParent;
    Ref<SceneObject> noLeaderboardIndicator;
    Ref<SceneObject> loadingIndicator;
    Ref<Text> errorIndicatorText;

private:
    void Enabled() override;
};

} // namespace Halvesk
