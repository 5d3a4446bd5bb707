#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "platform/scene/SceneService.h"
#include "pvp/tournament/TournamentGroupDivider.h"
#include "ui/windows/WindowController.h"

#include <chrono>
#include <functional>

namespace Halvesk {

class BeforeEnrollmentTournamentController;
class Image;
class NetworkPlayer;
class Text;

/// The player's window in the tournament room: how many are in, the countdown of the phase, and his standing.
class TournamentLobbyMenuController : public WindowController {
public:
    // Set by the scene.
    Ref<Text> playersCountText;
    Ref<Text> timeToEndEnrollmentText;
    Ref<Text> stateInfoText;

    /// "m:ss" of the minutes and seconds components: an hour or more shows only its minutes.
    static std::string FormatTime(std::chrono::milliseconds time);

    void OnSettings() { SwitchTo(WindowType::Settings); }
    void OnQuit() { SwitchTo(WindowType::ConfirmationQuit); }
    void TournamentRoomIsNoLongerLive();

private:
    void Enabled() override;
    void Update() override;

    void ShowPlayerCount();

    bool isNoLongerLive = false;
};

/// One line of a list of players.
class TournamentPlayerInfoPanel : public Component {
public:
    // Set by the template.
    Ref<Text> playerNameText;
    Ref<Image> image;

    const std::string& PlayerName() const { return playerName; }
    void SetPlayerName(std::string name);
    const std::string& PersistentPlayerID() const { return persistentPlayerID; }
    void SetPersistentPlayerID(std::string id) { persistentPlayerID = std::move(id); }
    void Destroy() { Object().Destroy(); }

private:
    std::string playerName;
    std::string persistentPlayerID;
};

/// A scrolling list of players on the host's windows.
class TournamentPlayersScrollViewController : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> contentTransform;
    /// Builds one line under the given parent.
    std::function<Ref<TournamentPlayerInfoPanel>(SceneObject& parent)> playerInfoPanelPrefab;
    /// When set, the lines stand one under another from the content's origin, this far apart, with no gap where
    /// one was removed.
    float lineHeight = 0;

    std::vector<Ref<TournamentPlayerInfoPanel>> playerInfoPanels;

    void AddPlayer(const std::string& playerName);
    void AddPlayer(const std::string& playerName, const std::string& id);
    void RemovePlayer(const std::string& playerName);
    void Clear();
    /// Green for a qualified player, red for one who is out.
    void ChangePlayerInfoPanelColor(const std::string& id, bool qualified);

private:
    void PlaceLines();
};

/// The host's window of who is in the tournament room, and of the groups of the round.
class TournamentInfoWindowController : public Component, public SceneService<TournamentInfoWindowController> {
public:
    static constexpr const char* groupName = "Tournament Group ";

    /// Raised when the host has left the room, for the master windows.
    static inline Event<> OnHostLeftRoom;

    // Set by the scene.
    Ref<Text> playerCountText;
    Ref<TournamentPlayersScrollViewController> playersScrollView;
    Ref<TournamentPlayersScrollViewController> playersInDividerGroupsScrollView;

    int NumberOfPlayersInTournament() const { return numberOfPlayersInTournament; }
    void SetNumberOfPlayersInTournament(int count);
    void OnBotCreated(const std::string& newBot);
    void OnBotRemoved(const std::string& removedBot);
    void OnCloseServerClick();
    void DrawTournamentGroupList(const std::vector<TournamentGroup>& groups);
    void ChangePlayerInfoPanelColor(const std::string& id, bool qualified);

private:
    void Awake() override { TryClaimInstance(); }
    void Enabled() override;

    void PlayerEntered(const std::string& nickname);
    void PlayerLeft(const std::string& nickname);

    int numberOfPlayersInTournament = 0;
};

/// Shows the lobby with the tournament in a tournament build, and the plain lobby otherwise.
class TournamentBuildLobbySwitcher : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> LobbyWithoutTournament;
    Ref<SceneObject> LobbyWithTournament;
    Ref<SceneObject> LobbyWithTournament_Lobby;
    Ref<SceneObject> LobbyWithTournament_Tournament;

private:
    void Enabled() override;
    void Disabled() override;
    void DeactivateAll();
};

/// Picks the tournament's region from the headset's time zone.
class SmallTournamentCanvasController : public Component {
public:
    static constexpr int minEuropeTimeZoneOffset = 0;
    static constexpr int maxEuropeTimeZoneOffset = 4;
    static constexpr int minAsiaTimeZoneOffset = 5;

    // Set by the scene.
    Ref<Text> connectingText;
    Ref<SceneObject> tournamentInfo;
    /// Takes the region that the time zone suggests.
    Ref<BeforeEnrollmentTournamentController> beforeEnrollmentTournamentController;

    /// By whole hours ahead of UTC.
    static CloudRegionCode RegionForOffset(int wholeHours);

private:
    void Awake() override;
};

/// Clears the record of the last tournament match as the main menu starts, so that no old result is sent again.
class MainMenuTournamentResultsResetter : public Component {
private:
    void Start() override;
};

} // namespace Halvesk
