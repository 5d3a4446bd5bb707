#pragma once

#include "platform/network/protocol/RoomInfo.h"
#include "platform/scene/Component.h"

#include <string>

namespace Halvesk {

class TournamentMasterWindowsSwitcher;
class TournamentRoomCreatingErrorWindowController;

/// Makes the room "Tournament" in the lobby "Tournament", of which this client is then the master: the host.
class TournamentHostingController : public Component {
public:
    static constexpr const char* tournamentRoomName = "Tournament";
    static constexpr const char* tournamentLobbyName = "Tournament";
    /// The lobby in which the tournament room and its match rooms are listed.
    static constexpr const char* tournamentLobby = tournamentLobbyName;

    // Set by the scene.
    Ref<TournamentMasterWindowsSwitcher> windowsSwitcher;
    Ref<TournamentRoomCreatingErrorWindowController> creatingRoomErrorWindow;
    /// The host's tournament components, which start once the room exists.
    Ref<SceneObject> controllersContainer;

    void CreatePhotonTournamentRoom();
    void ShowCreatingRoomError(const std::string& message);

    /// Raised with the service's message when the room could not be made after all.
    Event<const std::string&> OnCreatingRoomFailed;

private:
    void Enabled() override;

    void RoomCreated();
    void RoomCreationFailed(RoomError error, const std::string& message);

    bool isCreatingRoom = false;
};

} // namespace Halvesk
