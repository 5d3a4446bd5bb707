/*
 * Follows a game's session through offline play, lobby, rooms, changes of master, leavers and
 * level loads. What the game is told is written down as short words, and Settle lets messages
 * cross and returns the words gathered since the last look, so each comparison covers one step. A
 * host made by OtherPlayer is in the room before the game, which makes it actor 1 and the master.
 * Many steps check the state twice, once right after the request and once after the answer,
 * because some changes take effect at once and others wait for the server.
 */
#include "platform/network/NetworkFixture.h"

namespace Halvesk {
namespace {

using RoomsTest = NetworkFixture;

TEST_F(RoomsTest, OfflineIsARoomOfOneThatAnswersAtOnce) {
    // Neither connected nor offline, there is nowhere to create a room.
    EXPECT_FALSE(Network::CreateRoom("Single"));
    Network::SetOffline(true);
    Network::CreateRoom("Single", {.maxPlayers = 1});
    Network::CurrentRoom()->SetProperty("wave", 3);
    // No Settle has run yet: offline, the answers arrive within the calls themselves.
    EXPECT_EQ(events, (Events{"ready", "created", "joined"}));
    EXPECT_TRUE(Network::IsConnected() && Network::IsMaster());
    EXPECT_EQ(Network::CurrentRoom()->PlayerCount(), 1);
    EXPECT_EQ(Network::CurrentRoom()->Property<int>("wave"), 3);
    EXPECT_FALSE(Network::CreateRoom("Another"));

    events.clear();
    Network::Disconnect();
    EXPECT_EQ(Settle(), (Events{"left", "ByClient"}));
    // Disconnecting ends offline mode too, and with it the role of master.
    EXPECT_FALSE(Network::IsOffline() || Network::IsConnected() || Network::IsMaster());
}

TEST_F(RoomsTest, GoesThroughLobbyAndRoomAndBack) {
    WireClient host = OtherPlayer();
    std::vector<std::size_t> listSizes;
    Network::OnRoomListUpdate.Add(this, [&](const std::vector<RoomInfo>& rooms) { listSizes.push_back(rooms.size()); });
    Network::Settings().fixedRegion = "eu/*";
    Network::Connect();
    // The first attempt is still under way, so a second one is refused, and so is a lobby before
    // the game is ready.
    EXPECT_FALSE(Network::Connect() || Network::JoinLobby());
    EXPECT_EQ(Settle(), Events{"ready"});
    EXPECT_EQ(Network::CurrentRegion(), "eu/*");
    EXPECT_FALSE(Network::InLobby());

    Network::JoinLobby();
    EXPECT_EQ(Settle(), Events{"lobby"});
    // A single list with a single room in it, the host's.
    EXPECT_EQ(listSizes, std::vector<std::size_t>{1});
    Network::CreateRoom("Camp");
    // The request alone takes the game out of the lobby, although it then fails because the host
    // already has a Camp.
    EXPECT_FALSE(Network::InLobby());
    EXPECT_EQ(Settle(), Events{"create Exists"});
    Network::JoinRoom("Nowhere");
    EXPECT_EQ(Settle(), Events{"join Missing"});

    Network::JoinRoom("Camp");
    Network::SetNickname("Marian"); // While the request is on its way.
    Network::LocalPlayer()->SetProperty("Paused", true);
    EXPECT_EQ(Settle(), Events{"joined"});
    EXPECT_EQ(Network::Master()->Nickname(), "Robin");
    // The name and property set while joining are not lost: the host receives both once the game
    // is in.
    EXPECT_EQ(host.Take<Wire::SetNickname>().at(0).nickname, "Marian");
    EXPECT_EQ(host.Take<Wire::SetPlayerProperties>().at(0).changes.Get<bool>("Paused"), true);

    Network::LeaveRoom();
    EXPECT_EQ(Settle(), (Events{"left", "ready"}));
    // Properties of the local player outlive the room they were used in.
    EXPECT_EQ(Network::LocalPlayer()->Property<bool>("Paused"), true);
    server.Stop();
    EXPECT_EQ(Settle(), Events{"ServerStopped"});
}

TEST_F(RoomsTest, RoomWritesWaitForTheEchoAndOnlyTheMasterWritesOtherPlayers) {
    WireClient host = OtherPlayer();
    EnterCamp();
    Network::CurrentRoom()->SetProperty("map", Beacon::Flame::High);
    // The write is only a request until the server repeats it to everyone, so the room does not
    // show it yet.
    EXPECT_FALSE(Network::CurrentRoom()->CustomProperties().Contains("map"));
    EXPECT_FALSE(Network::Master()->SetProperty("id", 8));
    EXPECT_FALSE(Network::Kick(Network::Master()) || Network::SetMaster(Network::LocalPlayer()));
    // The host hands the role to actor 2, the game, which may then write to other players.
    host.Send(Wire::SetMaster{2});
    EXPECT_EQ(Settle(), Events{"master switched"});
    EXPECT_EQ(Network::CurrentRoom()->Property<Beacon::Flame>("map"), Beacon::Flame::High);

    Network::FindPlayer(1)->SetProperty("id", 8);
    Network::SetMaster(Network::FindPlayer(1));
    EXPECT_FALSE(Network::IsMaster()) << "the server takes the role at once, and so does the game";
    // Sent after the role was given away, so it goes to the host, and its stamp must not claim
    // that the sender was still master.
    Scenes::Find<Beacon>()->Call<&Beacon::RpcSignal>(To::Master, 1);
    EXPECT_EQ(Settle(), Events{"master switched"});
    EXPECT_EQ(Network::Master()->Property<int>("id"), 8);
    EXPECT_FALSE(host.Take<Wire::Call>().at(0).stamp.wasMaster);
}

TEST_F(RoomsTest, ALeaverIsReadableAndItsObjectsRemainUntilTheGameHasHeard) {
    for (const bool cleansUp : {true, false}) {
        WireClient host = OtherPlayer({.cleansUpAfterLeavers = cleansUp});
        // This tower exists before the game enters and the next one is made while it is there, so
        // the game meets both ways of learning about an object.
        host.Send(Wire::Create{.templateName = "BeaconTower", .firstViewId = 10'001, .viewCount = 2});
        EnterCamp();
        host.Send(Wire::Create{.templateName = "BeaconTower", .firstViewId = 10'003, .viewCount = 2});
        Settle();
        const Ref<NetworkView> view = Network::FindView(10'003);
        // Each round has a listener of its own, because the handler refers to this round's view
        // and must not be used with the next.
        Referable listener;
        // At this moment the role has already passed to the game and the leaver can no longer be
        // looked up, but its properties and objects are untouched. Only afterwards are the objects
        // removed, if the room cleans up.
        Network::OnPlayerLeftRoom.Add(&listener, [&](Ref<NetworkPlayer> leaver) {
            EXPECT_TRUE(Network::IsMaster() && !Network::FindPlayer(1));
            EXPECT_EQ(leaver->Property<int>("id"), 7);
            EXPECT_TRUE(view->Object().IsActive() && !view->IsMine());
        });
        host.Close();
        EXPECT_EQ(Settle(), (Events{"master switched", "player left"}));
        EXPECT_EQ(view->Object().IsActive(), !cleansUp);
        EXPECT_EQ(view->Owner()->Nickname(), "Robin");
        Network::Disconnect();
        Settle();
    }
}

TEST_F(RoomsTest, ALevelLoadHoldsEverythingUntilTheLevelHasStarted) {
    WireClient host = OtherPlayer();
    host.Send(Wire::Create{.templateName = "BeaconTower", .firstViewId = 10'001, .viewCount = 2, .isRoomObject = true});
    // The call is for view 1, which belongs to the level. It has to be kept until the level has
    // been loaded, or it would find no target.
    host.Send(Wire::Call{.route = Wire::Call::Route::OthersBuffered,
                         .viewId = 1,
                         .nameHash = Wire::NameHash("RpcSignal"),
                         .arguments = Encoded(5)});
    int loads = 0;
    Scenes::OnSceneLoaded.Add(this, [&loads] { ++loads; });
    // Asking twice for the same level must load it once.
    Network::OnJoinedRoom.Add(this, [] {
        Network::LoadLevel("Hill");
        Network::LoadLevel("Hill");
    });
    Network::Connect();
    Settle();
    Network::JoinRoom("Camp");
    Settle();
    StreamFrom(host, 1, Encoded(true));
    Settle();
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Network::FindView(10'002));
    EXPECT_EQ(Network::FindView(1)->Get<Beacon>()->signals, (std::vector{std::pair{1, 5}}));
    EXPECT_EQ(Network::FindView(1)->Get<Beacon>()->timesRead, 0) << "that tick could have been about the last level";

    Scenes::Register("Menu", [](Scene&) {});
    // The level is requested after Disconnect but before the news is dispatched, so listeners must
    // find Menu already active.
    Network::OnDisconnected.Add(this, [] { EXPECT_EQ(Scenes::Active().Name(), "Menu"); });
    Network::Disconnect();
    Network::LoadLevel("Menu");
    NetworkRuntime::Dispatch();
    EXPECT_EQ(Settle(), (Events{"left", "ByClient"}));
}

} // namespace
} // namespace Halvesk
