/*
 * Sets up a network test in which client, server and other players share one process. The
 * constructor routes connections to the server member and turns network callbacks into short texts
 * in one list. A test makes a request, calls Settle and compares the texts it returns, so both the
 * content and the order of events can be checked.
 */
#pragma once

#include "platform/network/NetworkRuntime.h"
#include "platform/network/protocol/StreamChanges.h"
#include "platform/system/Strings.h"
#include "support/Beacon.h"
#include "support/MemoryServer.h"
#include "support/SceneTest.h"
#include "support/TemplatePool.h"
#include "support/WireClient.h"

namespace Halvesk {

/// The real client and the real server in one process. The other players speak the protocol by hand.
class NetworkFixture : public SceneTest, public Referable {
protected:
    using Events = std::vector<std::string>;

    NetworkFixture() {
        NetworkRuntime::SetConnector([this](std::string_view) { return server.Open(); });
        Network::Settings().applicationVersion = "1.0";
        Network::Settings().playerTemplates = {BeaconTowerTemplate().Name()};
        Scenes::Register("Hill", [](Scene& scene) { Beacon::AddTo(scene.Add("Beacon")); });

        Note(Network::OnConnectedToMaster, "ready");
        Note(Network::OnJoinedLobby, "lobby");
        Note(Network::OnCreatedRoom, "created");
        Note(Network::OnJoinedRoom, "joined");
        Note(Network::OnLeftRoom, "left");
        Note(Network::OnPlayerEnteredRoom, "player entered");
        Note(Network::OnPlayerLeftRoom, "player left");
        Note(Network::OnMasterSwitched, "master switched");
        Network::OnDisconnected.Add(this, [this](DisconnectCause cause) { events.push_back(ToText(cause)); });
        Network::OnJoinRoomFailed.Add(this,
                                      [this](RoomError error, auto&) { events.push_back("join " + ToText(error)); });
        Network::OnCreateRoomFailed.Add(
            this, [this](RoomError error, auto&) { events.push_back("create " + ToText(error)); });
    }

    // This body runs before the members are destroyed, so the server that the connector refers to
    // still exists during the reset.
    ~NetworkFixture() override { NetworkRuntime::Reset(); }

    /// Steps until a request has had its answer, and returns the events since the last time.
    Events Settle() {
        StepFrames(2);
        // The exchange leaves an empty list behind, so no event is reported twice.
        return std::exchange(events, {});
    }

    WireClient OtherPlayer(RoomOptions options = {}) {
        // The version equals the one set in the constructor, and the room is the one EnterCamp
        // uses, so both players can meet. Since the request may create or join, either of them can
        // come first.
        WireClient other(server.Open(), "1.0", "eu");
        other.Send(Wire::EnterRoom{.mayCreate = true,
                                   .mayJoin = true,
                                   .name = "Camp",
                                   .options = std::move(options),
                                   .player = {0, "Robin", Properties().Set("id", 7)},
                                   .playerTemplates = Network::Settings().playerTemplates});
        return other;
    }

    /// Enters the room and its level, and returns the beacon that stands there.
    Beacon& EnterCamp() {
        Network::Connect();
        // Each step needs the answer to the one before: connection, room, then level. Settling
        // also drops the events of entering, so a test starts with an empty list.
        Settle();
        Network::JoinOrCreateRoom("Camp", {});
        Settle();
        Network::LoadLevel("Hill");
        Settle();
        return *Scenes::Find<Beacon>();
    }

    MemoryServer server;
    TemplatePool pool{{BeaconTowerTemplate()}};
    Events events;

private:
    template <class Event>
    void Note(Event& event, const char* name) {
        // Only the pointer to the name is kept, so it has to outlive the subscription, as string
        // literals do.
        event.Add(this, [this, name] { events.emplace_back(name); });
    }
};

} // namespace Halvesk
