#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "platform/network/protocol/RoomInfo.h"
#include "platform/scene/Component.h"

#include <vector>

namespace Halvesk {

class Text;

/// One of the host's windows, by the step of hosting that it shows.
class TournamentMasterWindow : public Component {
public:
    enum class Type : std::int32_t {
        BeforeConnectedToPhoton = 0,
        BeforeHosting = 1,
        CreatingRoom = 2,
        AfterHosting = 3,
        CreatingRoomError = 4,
        DisconnectionError = 5,
        CouldNotConnectError = 6,
    };

    // Set by the scene.
    Type type = Type::BeforeConnectedToPhoton;

    Type WindowType() const { return type; }
};

/// Shows one of the host's windows at a time.
class TournamentMasterWindowsSwitcher : public Component {
public:
    // Set by the scene: one window of each type that is opened.
    std::vector<Ref<TournamentMasterWindow>> windows;

    void OpenWindow(TournamentMasterWindow::Type windowType);
    void CloseAllWindows();
    /// The window that is open, if any.
    Ref<TournamentMasterWindow> OpenedWindow() const;
};

/// The host's first window: the region, and the connection to it.
class TournamentMasterConnectingWindowController : public Component {
public:
    // Set by the scene.
    Ref<TournamentMasterWindowsSwitcher> windowsSwitcher;
    Ref<Text> connectingToPhotonErrorText;
    Ref<SceneObject> connectingUIelements;
    Ref<SceneObject> selectRegionUIElements;
    /// Shows the region that a connection goes to.
    Ref<Text> regionText;

    CloudRegionCode cloudRegionCode = CloudRegionCode::eu;

    /// On the master server, once the window has opened the next one.
    Event<> OnConnectionEstablished;

    void SetRegion(CloudRegionCode region);
    void OnConnectButtonClicked();

private:
    void Enabled() override;

    void ConnectedToMaster();
    void Disconnected(DisconnectCause cause);
    void ShowRegion();
};

/// Chooses the region of the connecting window by its place in the list of region codes.
class TournamentRegionDropdownController : public Component {
public:
    // Set by the scene.
    Ref<TournamentMasterConnectingWindowController> tournamentMasterConnectingWindowController;

    void OnRegionSelected(int regionIndex);
};

/// Tells the host that the connection dropped, while it is connected.
class TournamentMasterDisconnectionErrorWindowController : public Component {
public:
    // Set by the scene.
    Ref<Text> disconnectionErrorMessageText;
    Ref<TournamentMasterWindowsSwitcher> windowsSwitcher;

    void OnBackButtonClick();

private:
    void Enabled() override;
};

/// Tells the host why the tournament's room could not be made.
class TournamentRoomCreatingErrorWindowController : public Component {
public:
    // Set by the scene.
    Ref<Text> errorText;
    Ref<TournamentMasterWindowsSwitcher> windowsSwitcher;

    void SetErrorText(const std::string& errorMessage);
    void OnBackButtonClick();
};

/// The tournament's date and the lengths of its phases, set by hand on the host.
class TournamentMasterSettingsWindowController : public Component {
public:
    // Set by the scene, in this order.
    Ref<Text> tournamentYearInputField;
    Ref<Text> tournamentMonthInputField;
    Ref<Text> tournamentDayInputField;
    Ref<Text> tournamentHourInputField;
    Ref<Text> tournamentMinuteInputField;
    Ref<Text> tournamentSecondInputField;
    Ref<Text> tournamentEnrollmentInputField;
    Ref<Text> tournamentPreparationInputField;
    Ref<Text> tournamentMatchInputField;

    void OnSetButtonClick();
    /// From the tournament's clock.
    void FillFields();

private:
    void Enabled() override;

    Routine FillSoon();
};

/// The host's windows on the host, or on a client outside any room; the player's hall otherwise.
class TournamentHostPlayerMenuSwitcher : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> masterSceneContents;
    Ref<SceneObject> playerSceneContents;
    /// The tournament's rules: they run at once on a player, and on the host once its room exists.
    Ref<SceneObject> controllersContainer;

private:
    void Awake() override;
};

/// Lets the next tournament register this player afresh.
class TournamentIDResetter : public Component {
private:
    void Awake() override;
};

} // namespace Halvesk
