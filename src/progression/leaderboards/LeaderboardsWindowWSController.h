#pragma once

#include "ui/windows/WindowController.h"

namespace Halvesk {

class LeaderboardViewController;
class LocalLeaderboard;
class LocalLeaderboardView;
class REVozaLeaderboardViewController;
struct REVozaLeaderboardEntriesResponseDTO;

/// The leaderboards window of a match: it shows the leaderboard of this build whenever it opens. An arcade shows the
/// venue's or this machine's, as its owner chose.
class LeaderboardsWindowWSController : public WindowController {
public:
    // Set by the scene.
    Ref<LeaderboardViewController> leaderboardViewController;
    Ref<LocalLeaderboard> localLeaderboard;
    Ref<LocalLeaderboardView> localLeaderboardView;
    Ref<REVozaLeaderboardViewController> rEVozaLeaderboardViewController;

    void ShowLeaderboards();
    /// A venue's answer, while the window is open.
    void ShowLeaderboards(const REVozaLeaderboardEntriesResponseDTO& answer);
    void OnBack();

private:
    void Enabled() override;
};

/// Switches off the leaderboards that the venue setting does not use, when it is made.
class LeaderboardsLocalViveportSwitcher : public Component {
public:
    // Set by the scene.
    Ref<Component> steamLeaderboardsController;
    Ref<Component> leaderboardViewController;
    Ref<Component> vivePortLeaderboardsController;
    Ref<Component> localLeaderboard;
    Ref<Component> localLeaderboardView;

private:
    void Awake() override;
};

/// Stands where another store's leaderboards would; it does nothing, and is only switched off.
class SteamLeaderboardsController : public Component {};
/// The same for another store's in-game leaderboards.
class ViveportInGameLeaderboardsController : public Component {};

} // namespace Halvesk
