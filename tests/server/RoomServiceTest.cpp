#include "platform/network/protocol/ValueType.h"
#include "support/MemoryServer.h"
#include "support/WireClient.h"

#include <gtest/gtest.h>

namespace Halvesk {
namespace {

using Route = Wire::Call::Route;
using Option = Wire::SetRoomOption::Option;

constexpr int ViewOf(int actor, int number) {
    return actor * Protocol::ViewsPerActor + number;
}

class RoomServiceTest : public testing::Test {
protected:
    WireClient Connect(std::string version = "1.0", std::string region = "eu") {
        return {server.Open(), std::move(version), std::move(region)};
    }

    WireClient InRoom(const std::string& name = "Camp", RoomOptions options = {}) {
        WireClient client = Connect();
        client.Send(Wire::EnterRoom{.mayCreate = true, .mayJoin = true, .name = name, .options = std::move(options)});
        return client;
    }

    static std::optional<RoomError> Failure(WireClient& client) {
        const auto failures = client.Take<Wire::EnterFailed>();
        return failures.empty() ? std::nullopt : std::optional(failures.back().error);
    }

    static std::optional<DisconnectCause> Farewell(WireClient& client) {
        const auto goodbyes = client.Take<Wire::Goodbye>();
        return goodbyes.empty() ? std::nullopt : std::optional(goodbyes.back().cause);
    }

    std::vector<int> ObjectsOfNextJoiner() {
        WireClient joiner = InRoom();
        std::vector<int> ids;
        for (const Wire::Create& creation : joiner.Take<Wire::Create>()) {
            ids.push_back(creation.firstViewId);
        }
        return ids;
    }

    MemoryServer server{8};
};

TEST_F(RoomServiceTest, ClientsMeetOnlyWithinOneVersionAndRegion) {
    WireClient host = InRoom();
    const std::tuple<const char*, const char*, std::optional<RoomError>> cases[] = {
        {"1.0", "eu/*", std::nullopt}, {"1.0", "us", RoomError::Missing}, {"1.0_code:12345", "eu", RoomError::Missing}};
    for (const auto& [version, region, failure] : cases) {
        WireClient client = Connect(version, region);
        client.Join("Camp");
        EXPECT_EQ(Failure(client), failure) << version << ' ' << region;
    }
}

TEST_F(RoomServiceTest, RefusesRoomsThatExistAreFullOrClosedButNotHiddenOnes) {
    WireClient host = InRoom("Camp", {.isVisible = false, .maxPlayers = 1});
    WireClient client = Connect();
    client.Create("Camp");
    EXPECT_EQ(Failure(client), RoomError::Exists);
    client.Join("Camp");
    EXPECT_EQ(Failure(client), RoomError::Full);
    host.Send(Wire::SetRoomOption{Option::MaxPlayers, 2});
    host.Send(Wire::SetRoomOption{Option::IsOpen, 0});
    client.Join("Camp");
    EXPECT_EQ(Failure(client), RoomError::Closed);
    host.Send(Wire::SetRoomOption{Option::IsOpen, 1});
    client.Join("Camp");
    EXPECT_EQ(client.Take<Wire::EnteredRoom>().at(0).actor, 2);
}

TEST_F(RoomServiceTest, LobbyGetsOneListAndThenWholeEntries) {
    WireClient browser = Connect();
    WireClient elsewhere = Connect();
    browser.Send(Wire::JoinLobby{""});
    elsewhere.Send(Wire::JoinLobby{"Tournament"});
    EXPECT_TRUE(browser.Take<Wire::RoomList>().at(0).rooms.empty());
    const auto change = [&browser] { return browser.Take<Wire::RoomList>().at(0).rooms.at(0); };

    WireClient host =
        InRoom("Camp", {.properties = Properties().Set("map", 2).Set("rain", true), .listedKeys = {"map"}});
    EXPECT_EQ(change().properties, Properties().Set("map", 2));
    host.Send(Wire::SetRoomOption{Option::IsOpen, 0});
    const RoomInfo closed = change();
    EXPECT_FALSE(closed.isOpen || closed.isRemoved);
    EXPECT_EQ(closed.properties.Get<int>("map"), 2);
    host.Send(Wire::SetRoomOption{Option::IsVisible, 0});
    EXPECT_TRUE(change().isRemoved);
    host.Send(Wire::SetRoomOption{Option::IsVisible, 1});
    EXPECT_EQ(change().playerCount, 1);
    host.Close();
    EXPECT_TRUE(change().isRemoved);
    EXPECT_EQ(elsewhere.Take<Wire::RoomList>().size(), 1U);
    EXPECT_EQ(server.log, (std::vector<std::string>{"Room \"Camp\" opened in eu", "Room \"Camp\" closed in eu"}));
}

TEST_F(RoomServiceTest, CallsFollowTheirRouteWithATrueStampAndStayInTheirRoom) {
    WireClient players[] = {InRoom(), InRoom(), InRoom(), InRoom("Elsewhere")};
    const std::pair<Route, std::array<std::size_t, 4>> cases[] = {{Route::Others, {1, 0, 1, 0}},
                                                                  {Route::Everybody, {1, 1, 1, 0}},
                                                                  {Route::Master, {1, 0, 0, 0}},
                                                                  {Route::Player, {0, 0, 1, 0}}};
    for (const auto& [route, expected] : cases) {
        players[1].Send(Wire::Call{.stamp = {1, true}, .route = route, .actor = 3, .viewId = 1});
        for (std::size_t index = 0; index < expected.size(); ++index) {
            const auto calls = players[index].Take<Wire::Call>();
            ASSERT_EQ(calls.size(), expected[index]) << "route " << int(route) << ", player " << index;
            EXPECT_TRUE(calls.empty() || (calls[0].stamp.actor == 2 && !calls[0].stamp.wasMaster));
        }
    }
}

TEST_F(RoomServiceTest, FormerMasterCountsUntilItAcknowledgesOrAMinutePasses) {
    WireClient first = InRoom();
    WireClient second = InRoom();
    const auto countsAsMaster = [](WireClient& sender, WireClient& receiver) {
        sender.Send(Wire::Call{.viewId = 1});
        return receiver.Take<Wire::Call>().at(0).stamp.wasMaster;
    };
    first.Send(Wire::SetMaster{2});
    EXPECT_TRUE(countsAsMaster(first, second));
    first.Send(Wire::AcknowledgeHandOver());
    EXPECT_FALSE(countsAsMaster(first, second));

    second.Send(Wire::SetMaster{1});
    server.Wait(61);
    EXPECT_FALSE(countsAsMaster(second, first));
}

TEST_F(RoomServiceTest, AnOrdinaryPlayerCannotDoTheMastersOrAnOwnersWork) {
    WireClient master = InRoom();
    WireClient forger = InRoom();
    master.Send(Wire::Create{.firstViewId = ViewOf(1, 1), .viewCount = 1, .isRoomObject = true});
    forger.Send(Wire::Create{.firstViewId = ViewOf(2, 9), .viewCount = 1});
    master.Arrived().clear();
    const Wire::Message forgeries[] = {Wire::Kick{1},
                                       Wire::SetMaster{2},
                                       Wire::Create{.firstViewId = ViewOf(2, 1), .viewCount = 1, .isRoomObject = true},
                                       Wire::Create{.firstViewId = ViewOf(1, 2), .viewCount = 1},
                                       Wire::Destroy{ViewOf(1, 1)},
                                       Wire::Destroy{1},
                                       Wire::Transfer{.viewId = ViewOf(1, 1), .owner = 2},
                                       Wire::Transfer{.viewId = ViewOf(2, 9), .owner = Protocol::RoomActor},
                                       Wire::RemoveObjects{1},
                                       Wire::SetPlayerProperties{1, Properties().Set("Paused", true)},
                                       Wire::PlayerLeft{1, 2},
                                       Wire::LeaveLevel()};
    for (const Wire::Message& forgery : forgeries) {
        forger.Send(forgery);
        EXPECT_TRUE(master.Arrived().empty()) << "message " << forgery.index();
    }
    EXPECT_EQ(ObjectsOfNextJoiner(), std::vector{ViewOf(1, 1)});

    master.Send(Wire::Kick{2});
    EXPECT_EQ(Farewell(forger), DisconnectCause::Kicked);
}

TEST_F(RoomServiceTest, JoinersGetWhatStillExists) {
    for (const bool cleansUp : {true, false}) {
        WireClient first = InRoom("Camp", {.cleansUpAfterLeavers = cleansUp});
        WireClient second = InRoom();
        first.Send(Wire::Create{.firstViewId = ViewOf(1, 1), .viewCount = 2, .isRoomObject = true});
        for (const int number : {3, 4, 5}) {
            first.Send(Wire::Create{.firstViewId = ViewOf(1, number), .viewCount = 1});
        }
        first.Send(Wire::Destroy{ViewOf(1, 3)});
        first.Send(Wire::Transfer{.viewId = ViewOf(1, 5), .owner = 2});
        first.Send(Wire::Call{.route = Route::OthersBuffered, .viewId = 1});
        first.Close();

        EXPECT_EQ(second.Take<Wire::PlayerLeft>().at(0).master, 2);
        EXPECT_EQ(InRoom().Take<Wire::Call>().size(), cleansUp ? 0U : 1U);
        const std::vector cleanedUp{ViewOf(1, 1), ViewOf(1, 5)};
        const std::vector kept{ViewOf(1, 1), ViewOf(1, 4), ViewOf(1, 5)};
        EXPECT_EQ(ObjectsOfNextJoiner(), cleansUp ? cleanedUp : kept);

        second.Send(Wire::LeaveLevel());
        EXPECT_EQ(ObjectsOfNextJoiner().size(), cleansUp ? 0U : 1U);
    }
}

TEST_F(RoomServiceTest, MisbehavingClientsAreDisconnectedAndTheirRoomPlaysOn) {
    Bytes truncated;
    Wire::Append(truncated, Wire::SetNickname{0, "Archer"});
    truncated.pop_back();
    const Bytes noise(512);
    const std::function<void(WireClient&)> offences[] = {
        [&](WireClient& client) { client.SendPacket(truncated); },
        [&](WireClient& client) {
            client.Send(Wire::SetNickname{0, "\xFF\xFE"});
        },
        [&](WireClient& client) { client.Send(Wire::Call{.viewId = 1, .arguments = noise}); },
        [&](WireClient& client) { client.Send(Wire::Voice{.frame = noise}); }, // A flood: the clock stands still.
        [&](WireClient& client) {
            server.Wait(1); // No flood, but ever more to remember.
            client.Send(Wire::Call{.route = Route::OthersBuffered, .viewId = 1});
        }};
    WireClient host = InRoom();
    for (const auto& offend : offences) {
        WireClient offender = InRoom();
        for (int count = 0; count < 10'000; ++count) {
            offend(offender);
        }
        EXPECT_EQ(Farewell(offender), DisconnectCause::Misbehaved);
        EXPECT_EQ(host.Take<Wire::PlayerLeft>().size(), 1U);
        EXPECT_EQ(host.State(), Connection::State::Open);
    }
}

TEST_F(RoomServiceTest, WhatVisitorsLeaveBehindClosesTheRoomButNeverCostsItsPlayersTheirPlace) {
    WireClient host = InRoom("Camp", {.cleansUpAfterLeavers = false});
    Bytes longText;
    ByteWriter(longText).Byte(static_cast<std::uint8_t>(ValueType::Text));
    ByteWriter(longText).Text(std::string(20'000, 'x'));
    const Wire::Call litter{.route = Route::OthersBuffered, .viewId = 1, .arguments = longText};
    std::optional<RoomError> failure;
    for (int visit = 0; visit < 20 && !failure; ++visit) {
        WireClient visitor = InRoom();
        failure = Failure(visitor);
        while (!failure && !Farewell(visitor)) {
            visitor.Send(litter);
        }
    }
    EXPECT_EQ(failure, RoomError::Closed);
    host.Send(litter);
    EXPECT_EQ(Farewell(host), std::nullopt);
}

TEST_F(RoomServiceTest, AForgedTransferOfASceneViewGivesNoRightsAndHidesNothingFromJoiners) {
    WireClient master = InRoom();
    WireClient owner = InRoom();
    WireClient forger = InRoom();
    master.Send(Wire::Transfer{.viewId = 1, .owner = 2});
    forger.Send(Wire::Transfer{.viewId = 1, .owner = 3});
    forger.Send(Wire::Transfer{.viewId = 1, .owner = 3});
    const std::vector<Wire::Transfer> told = InRoom().Take<Wire::Transfer>();
    ASSERT_EQ(told.size(), 2U);
    EXPECT_TRUE(told[0].owner == 2 && !told[0].isTakeover);
    EXPECT_TRUE(told[1].isTakeover);
}

TEST_F(RoomServiceTest, TellsClientsWhyTheyCannotStay) {
    WireClient fromTheFuture(server.Open());
    fromTheFuture.SendPacket({5, 0, Protocol::Version + 1, 0xFF, 0xFF, 0xFF}); // Its Hello has other fields.
    EXPECT_EQ(Farewell(fromTheFuture), DisconnectCause::WrongProtocolVersion);

    WireClient silent(server.Open());
    server.Wait(11);
    EXPECT_EQ(Farewell(silent), DisconnectCause::Misbehaved);

    std::vector<WireClient> clients;
    for (int count = 0; count < 9; ++count) {
        clients.push_back(Connect());
    }
    EXPECT_EQ(Farewell(clients.back()), DisconnectCause::ServerFull);
    server.Stop();
    EXPECT_EQ(Farewell(clients.front()), DisconnectCause::ServerStopped);
}

} // namespace
} // namespace Halvesk
