#pragma once

#include "platform/scene/Component.h"

#include <string>
#include <utility>
#include <vector>

namespace Halvesk {

class BeforeEnrollmentTournamentController;
struct AWSTournamentLeaderboardEntriesResponseDTO;
struct AWSTournamentLeaderboardEntryDTO;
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

/// A board of the ten best of a tournament and, for a player who is not among them, of the rivals around him.
class AWSTournamentLeaderboardView : public Component {
public:
    // Set by the scene. The rivals may be absent.
    Ref<SceneObject> top10Object;
    std::vector<Ref<TournamentTopPlayerSpot>> top10Entries;
    Ref<SceneObject> rivalsObject;
    std::vector<Ref<TournamentTopPlayerSpot>> rivalsEntries;
    /// Where the ten best stand when there are no rivals to show beside them.
    Ref<SceneObject> Top10LeaderboardPosition;

    /// The first and the last entry that `rows` rows show around the local player at `local` of `count`.
    static std::pair<int, int> RivalsAround(int rows, int count, int local);

    void ShowResponse(const AWSTournamentLeaderboardEntriesResponseDTO& response);

private:
    void Awake() override;
    void Enabled() override;
};

} // namespace Halvesk
