#pragma once

#include "foundation/rooms/RoomPropertiesController.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/network/NetworkedComponent.h"
#include "support/GameTest.h"
#include "support/MemoryServer.h"
#include "support/WireClient.h"

#include <deque>

namespace Halvesk {

/// The whole game against a server in memory, whose other clients speak the protocol by hand.
class LobbyFixture : public GameTest {
protected:
    ~LobbyFixture() override { NetworkRuntime::Reset(); }

    void LaunchOnline(const std::vector<std::string>& arguments = {}) {
        Launch(arguments);
        NetworkRuntime::SetConnector([this](std::string_view) { return server.Open(); });
    }

    void OpenBrowser() {
        Click("Multiplayer");
        Click("Connect_eu");
        Step(0.1f);
    }

    WireClient& Stranger(std::string region = "eu") {
        return strangers.emplace_back(server.Open(), Network::Settings().applicationVersion, std::move(region));
    }

    /// A room as the game would create it, with these changes.
    WireClient& OpenRoom(const std::string& name, const Properties& changes = {}, int maxPlayers = 4) {
        RoomPropertiesController::SetRoomProperties(false, "", MapNames::ElvenTown, GameType::Waves, false, false,
                                                    false, true, maxPlayers);
        RoomOptions options = RoomPropertiesController::Options;
        options.properties.Merge(changes);
        WireClient& host = Stranger();
        host.Create(name, options);
        return host;
    }

    /// From launch to the start window of a room of this game's own. Returns a client that has joined it.
    WireClient& HostMatchWithStranger() {
        LaunchOnline();
        GoToMainMenu();
        OpenBrowser();
        for (const char* button : {"Create", "ElvenTown", "Create", "Create"}) {
            Click(button);
        }
        Until("GameController state: Menu");
        WireClient& stranger = Stranger();
        stranger.Join(Network::CurrentRoom()->Name());
        Step(1.5f);
        return stranger;
    }

    /// The call of that name, as that client sends it to the receiver's view; then a little time passes.
    template <class... Values>
    void CallAs(WireClient& sender, const NetworkedComponent& receiver, std::string_view name,
                const Values&... values) {
        Bytes arguments;
        Stream stream(arguments);
        (stream.Write(values), ...);
        sender.Send(Wire::Call{.viewId = receiver.ViewId(), .nameHash = Wire::NameHash(name), .arguments = arguments});
        Step(0.05f);
    }

    MemoryServer server{2000};
    std::deque<WireClient> strangers;
};

} // namespace Halvesk
