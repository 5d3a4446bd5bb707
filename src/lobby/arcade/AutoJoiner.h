#pragma once

#include "platform/network/protocol/RoomInfo.h"
#include "ui/menu/MainMenuWindowController.h"

namespace Halvesk {

class RandomPlayerNameCore;
struct Maps;

/// Shows the connecting window while the auto-joiner looks for a room, and the creating window if it makes one.
class AutoJoinWindowController : public MainMenuWindowController {
public:
    Ref<SceneObject> windowTypeToCloseOnAutoJoinCreate;

    void OnAutoJoin() { SwitchTo(WindowType::Connecting); }
    void OnAutoCreate() { OnSwitchWindowRequest(*windowTypeToCloseOnAutoJoinCreate, WindowType::Creating); }
};

/// Starts an arcade installation straight into multiplayer: it joins the first suitable room, or opens one.
class AutoJoiner : public Component {
public:
    // Set by the scene.
    Ref<RandomPlayerNameCore> randomPlayerName;
    Ref<AutoJoinWindowController> autoJoinWindowController;
    const Maps* maps = nullptr;

    /// Acts only in the first main menu of a launch in arcade mode, with auto-join on.
    void Initialize();
    void DisplayAutoJoinCanvas() { autoJoinWindowController->OnAutoJoin(); }
    /// Also gives the player a new random name.
    void JoinRandomRoom();
    void JoinGame(std::string_view roomName);
    void CreateGame();

private:
    void Awake() override;

    Routine JoinOnceListed();

    /// The first list that the lobby delivered.
    std::vector<RoomInfo> roomList;
    bool hasRoomListBeenUpdated = false;
};

} // namespace Halvesk
