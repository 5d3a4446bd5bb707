/*
 * Plays whole rooms through a server held in memory, with clients that send raw wire messages and
 * look at what comes back. InRoom and Connect bring clients in, and the tests then take messages
 * by type or clear all that arrived, so that each check sees only what came since the last one.
 * Time passes for the server only through Wait, which makes limits per second repeatable. Players
 * are numbered as they enter, so the order of the InRoom calls decides who is actor 1, the first
 * master, and whose views are whose.
 */
#include "platform/network/protocol/ValueType.h"
#include "support/MemoryServer.h"
#include "support/WireClient.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>
#include <span>

namespace Halvesk {
namespace {

using Route = Wire::Call::Route;
using Option = Wire::SetRoomOption::Option;

/// The one template from which the rooms of these tests let players create objects of their own.
constexpr std::string_view Arrow = "Arrow";

// Each actor has a range of view numbers of its own: ViewOf(2, 9) is twice ViewsPerActor plus 9. A
// number as large as ViewsPerActor would run into the next actor's range. The plain view 1 used
// below lies under actor 1's range and stands for a view of the scene.
constexpr int ViewOf(int actor, int number) {
    return actor * Protocol::ViewsPerActor + number;
}

class RoomServiceTest : public testing::Test {
protected:
    WireClient Connect(std::string version = "1.0", std::string region = "eu") {
        return {server.Open(), std::move(version), std::move(region)};
    }

    // The first call for a name opens the room with these options. Later calls join it, and their
    // options then change nothing. A refusal is not checked here but waits for Failure.
    WireClient InRoom(const std::string& name = "Camp", RoomOptions options = {}) {
        WireClient client = Connect();
        client.Send(Wire::EnterRoom{.mayCreate = true,
                                    .mayJoin = true,
                                    .name = name,
                                    .options = std::move(options),
                                    .playerTemplates = {std::string(Arrow)}});
        return client;
    }

    // Takes every failure that has arrived and gives the latest, so the same failure is not
    // reported twice and a second call without a new attempt gives nothing.
    static std::optional<RoomError> Failure(WireClient& client) {
        const auto failures = client.Take<Wire::EnterFailed>();
        return failures.empty() ? std::nullopt : std::optional(failures.back().error);
    }

    // Also uses up what it reads: a goodbye is seen by one call only, and no value means that none
    // has come since.
    static std::optional<DisconnectCause> Farewell(WireClient& client) {
        const auto goodbyes = client.Take<Wire::Goodbye>();
        return goodbyes.empty() ? std::nullopt : std::optional(goodbyes.back().cause);
    }

    // Lists the first view of each object the server tells a newcomer about, in the order of
    // arrival, which the callers compare too.
    std::vector<int> ObjectsOfNextJoiner() {
        WireClient joiner = InRoom();
        std::vector<int> ids;
        for (const Wire::Create& creation : joiner.Take<Wire::Create>()) {
            ids.push_back(creation.firstViewId);
        }
        return ids;
    }

    // Eight clients may be connected at once. As a member it outlives the clients, which are
    // locals of the tests, and each test gets a new one.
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
    // A hidden room still holds its name, so creating another fails with Exists, and joining it by
    // name says Full, not Missing.
    client.Create("Camp");
    EXPECT_EQ(Failure(client), RoomError::Exists);
    client.Join("Camp");
    EXPECT_EQ(Failure(client), RoomError::Full);
    // The limit is raised first, so that the next refusal can come only from the room being
    // closed.
    host.Send(Wire::SetRoomOption{Option::MaxPlayers, 2});
    host.Send(Wire::SetRoomOption{Option::IsOpen, 0});
    client.Join("Camp");
    EXPECT_EQ(Failure(client), RoomError::Closed);
    host.Send(Wire::SetRoomOption{Option::IsOpen, 1});
    client.Join("Camp");
    // The refused attempts used up no number: the first guest to get in is actor 2.
    EXPECT_EQ(client.Take<Wire::EnteredRoom>().at(0).actor, 2);
}

TEST_F(RoomServiceTest, LobbyGetsOneListAndThenWholeEntries) {
    WireClient browser = Connect();
    WireClient elsewhere = Connect();
    browser.Send(Wire::JoinLobby{""});
    elsewhere.Send(Wire::JoinLobby{"Tournament"});
    EXPECT_TRUE(browser.Take<Wire::RoomList>().at(0).rooms.empty());
    // Takes the first room of the first list that came since the last look. If no list came, at()
    // throws and the test fails.
    const auto change = [&browser] { return browser.Take<Wire::RoomList>().at(0).rooms.at(0); };

    WireClient host =
        InRoom("Camp", {.properties = Properties().Set("map", 2).Set("rain", true), .listedKeys = {"map"}});
    // Only "map" is among the listed keys, so "rain" stays inside the room.
    EXPECT_EQ(change().properties, Properties().Set("map", 2));
    host.Send(Wire::SetRoomOption{Option::IsOpen, 0});
    const RoomInfo closed = change();
    EXPECT_FALSE(closed.isOpen || closed.isRemoved);
    // Only the open flag changed, yet the entry still carries the map, so a browser can replace
    // its old entry outright.
    EXPECT_EQ(closed.properties.Get<int>("map"), 2);
    host.Send(Wire::SetRoomOption{Option::IsVisible, 0});
    // To a browser, hiding a room looks the same as closing it, and showing it again brings a full
    // entry.
    EXPECT_TRUE(change().isRemoved);
    host.Send(Wire::SetRoomOption{Option::IsVisible, 1});
    EXPECT_EQ(change().playerCount, 1);
    host.Close();
    EXPECT_TRUE(change().isRemoved);
    // The one list is the answer to its own JoinLobby; Camp is in another lobby and is never told
    // here.
    EXPECT_EQ(elsewhere.Take<Wire::RoomList>().size(), 1U);
    EXPECT_EQ(server.log, (std::vector<std::string>{"Room \"Camp\" opened in eu", "Room \"Camp\" closed in eu"}));
}

TEST(RoomServiceLobbyTest, AClientThatDoesNotReadIsSentOnePageYetHearsOfEveryRoomOnceItReads) {
    constexpr int RoomCount = 300;
    // One place for each host and one for the browser.
    MemoryServer server(RoomCount + 1);
    const Properties listed = Properties().Set("about", std::string(200, '.'));
    std::vector<WireClient> hosts;
    for (int index = 0; index < RoomCount; ++index) {
        hosts.emplace_back(server.Open(), "1.0", "eu");
        hosts.back().Create(fmt::format("Room {:03}", index), {.properties = listed, .listedKeys = {"about"}});
    }
    WireClient browser(server.Open(), "1.0", "eu");
    std::map<std::string, RoomInfo> shown;
    // Merges the pages by room name, where a later entry replaces an earlier one, and returns how
    // many entries came, repeats included. Wait(0) gives the server a turn without moving its
    // clock, so the next page can follow; the loops below end when a read brings nothing.
    const auto read = [&] {
        std::size_t count = 0;
        for (const Wire::RoomList& page : browser.Take<Wire::RoomList>()) {
            for (const RoomInfo& room : page.rooms) {
                shown.insert_or_assign(room.name, room);
                ++count;
            }
        }
        server.Wait(0);
        return count;
    };

    // Six requests without reading must not pile up six lists of 300 rooms: fewer than 100 entries
    // may be waiting.
    for (int request = 0; request < 6; ++request) {
        browser.Send(Wire::JoinLobby{""});
    }
    EXPECT_LT(read(), RoomCount / 3) << "what waits for a client that does not read";
    while (read() > 0) {
    }
    ASSERT_EQ(shown.size(), RoomCount);
    EXPECT_EQ(shown.at("Room 123").properties, listed);

    // Changes that come while it does not read wait as names, and are told as the rooms then are.
    const Properties changed = Properties().Set("about", std::string(200, '!'));
    // Hosts 100 to 249 change their text, and of these 100 to 149 then close their rooms. So 149
    // must end up removed, 150 and 249 changed, and 250 as it was.
    for (WireClient& host : std::span(hosts).subspan(100, 150)) {
        host.Send(Wire::SetRoomProperties{changed});
    }
    for (WireClient& host : std::span(hosts).subspan(100, 50)) {
        host.Send(Wire::SetRoomOption{Option::IsOpen, 0});
        host.Close();
    }
    // If every change had been sent at once, at least 150 entries would be waiting here.
    EXPECT_LT(read(), 150U);
    while (read() > 0) {
    }
    EXPECT_TRUE(shown.at("Room 100").isRemoved && shown.at("Room 149").isRemoved);
    EXPECT_EQ(shown.at("Room 150").properties, changed);
    EXPECT_EQ(shown.at("Room 249").properties, changed);
    EXPECT_EQ(shown.at("Room 250").properties, listed);
}

TEST_F(RoomServiceTest, CallsFollowTheirRouteWithATrueStampAndStayInTheirRoom) {
    // The first three are actors 1, 2 and 3 of Camp, and the last is alone in another room, where
    // it must never hear a call.
    WireClient players[] = {InRoom(), InRoom(), InRoom(), InRoom("Elsewhere")};
    const std::pair<Route, std::array<std::size_t, 4>> cases[] = {{Route::Others, {1, 0, 1, 0}},
                                                                  {Route::Everybody, {1, 1, 1, 0}},
                                                                  {Route::Master, {1, 0, 0, 0}},
                                                                  {Route::Player, {0, 0, 1, 0}}};
    for (const auto& [route, expected] : cases) {
        // Actor 2 claims to be actor 1 and master. The server puts the true sender in the stamp,
        // so receivers can rely on it. The field actor matters only for the route Player, where it
        // names player 3.
        players[1].Send(Wire::Call{.stamp = {1, true}, .route = route, .actor = 3, .viewId = 1});
        for (std::size_t index = 0; index < expected.size(); ++index) {
            const auto calls = players[index].Take<Wire::Call>();
            ASSERT_EQ(calls.size(), expected[index]) << "route " << int(route) << ", player " << index;
            EXPECT_TRUE(calls.empty() || (calls[0].stamp.actor == 2 && !calls[0].stamp.wasMaster));
        }
    }
}

TEST_F(RoomServiceTest, OnlyTheMasterWritesTheRoomAndAFormerOneLosesThatAtOnce) {
    // Being first makes this client the master, and second the guest with number 2.
    WireClient first = InRoom("Camp", {.properties = Properties().Set("gameState", 1), .listedKeys = {"gameState"}});
    WireClient second = InRoom();
    WireClient browser = Connect();
    browser.Send(Wire::JoinLobby{""});
    browser.Arrived().clear();
    first.Arrived().clear();
    second.Arrived().clear();
    const Wire::Message writes[] = {Wire::SetRoomProperties{Properties().Set("gameState", 3)},
                                    Wire::SetRoomProperties{Properties().Set("waveIndex", 99)},
                                    Wire::SetRoomOption{Option::IsOpen, 0}, Wire::SetRoomOption{Option::IsVisible, 0},
                                    Wire::SetRoomOption{Option::MaxPlayers, 2}};
    // Sends one write and counts what both players received because of it, the writer included. A
    // refused write gives 0, and one that is passed on gives 2. Clearing afterwards keeps the next
    // count apart.
    const auto heard = [&](WireClient& writer, const Wire::Message& write) {
        writer.Send(write);
        const std::size_t echoes = first.Arrived().size() + second.Arrived().size();
        first.Arrived().clear();
        second.Arrived().clear();
        return echoes;
    };
    for (const Wire::Message& write : writes) {
        EXPECT_EQ(heard(second, write), 0U) << "as a guest, message " << write.index();
    }
    EXPECT_TRUE(browser.Arrived().empty());
    // A newcomer is told the room's options as the server holds them, which shows that the guest's
    // writes were not just kept quiet but not stored either.
    const Wire::EnteredRoom untouched = InRoom().Take<Wire::EnteredRoom>().at(0);
    EXPECT_EQ(untouched.options.properties, Properties().Set("gameState", 1));
    EXPECT_TRUE(untouched.options.isOpen && untouched.options.isVisible && untouched.options.maxPlayers == 0);
    // The newcomer's arrival was announced to the others, so this is cleared before anything is
    // counted again.
    first.Arrived().clear();
    second.Arrived().clear();
    browser.Arrived().clear();

    // The master's writes reach everyone; the first one reaches the browser too.
    EXPECT_EQ(heard(first, writes[0]), 2U);
    EXPECT_EQ(browser.Take<Wire::RoomList>().at(0).rooms.at(0).properties.Get<int>("gameState"), 3);

    // Handed over, the former master is refused what it still sends as master, but not taken for a forger.
    first.Send(Wire::SetMaster{2});
    first.Arrived().clear();
    second.Arrived().clear();
    for (const Wire::Message& write : writes) {
        EXPECT_EQ(heard(first, write), 0U) << "from the former master, message " << write.index();
    }
    first.Send(Wire::Call{.viewId = 1});
    // The stamp follows the hand-over at once, before the former master has acknowledged it.
    EXPECT_FALSE(second.Take<Wire::Call>().at(0).stamp.wasMaster);
    EXPECT_EQ(heard(second, writes[4]), 2U);
    // From here on the client knows that it is no longer master, so further writes count against
    // it. The five refused before this cost it nothing, while seventeen after it get it
    // disconnected.
    first.Send(Wire::AcknowledgeHandOver());
    for (int count = 0; count < 17; ++count) {
        first.Send(writes[2]);
    }
    EXPECT_EQ(Farewell(first), DisconnectCause::Misbehaved);
    EXPECT_EQ(Farewell(second), std::nullopt);
}

TEST_F(RoomServiceTest, AnOrdinaryPlayerCannotDoTheMastersOrAnOwnersWork) {
    WireClient master = InRoom();
    WireClient forger = InRoom();
    master.Send(Wire::Create{.firstViewId = ViewOf(1, 1), .viewCount = 1, .isRoomObject = true});
    // Legitimate: an Arrow with a view from the forger's own range. It gives one of the transfers
    // below an object that the forger really owns.
    forger.Send(Wire::Create{.templateName = Arrow, .firstViewId = ViewOf(2, 9), .viewCount = 1});
    master.Arrived().clear();
    // Each one needs a right that actor 2 lacks, such as being master, owning the object or using
    // the view range of actor 1. Even giving its own object to the room is refused.
    const Wire::Message forgeries[] = {Wire::Kick{1},
                                       Wire::SetMaster{2},
                                       Wire::Create{.firstViewId = ViewOf(2, 1), .viewCount = 1, .isRoomObject = true},
                                       Wire::Create{.templateName = Arrow, .firstViewId = ViewOf(1, 2), .viewCount = 1},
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
    // The forgeries were ignored without ending the connection, so the master's kick is what
    // finally removes the forger.
    EXPECT_EQ(Farewell(forger), DisconnectCause::Kicked);
}

TEST_F(RoomServiceTest, PlayersCreateTheirOwnFromPlayerTemplatesAndOnlyTheMasterMakesTheRest) {
    WireClient master = InRoom();
    WireClient guest = InRoom();
    master.Arrived().clear();
    guest.Arrived().clear();
    struct Case {
        WireClient* creator;
        std::string_view templateName;
        bool isRoomObject;
        bool isAllowed;
    };
    // A player's own object must come from a player template, and a room object must come from the
    // master. So even the master may not make an "Orc" as its own, and a guest may not make an
    // Arrow for the room.
    const Case cases[] = {{&guest, Arrow, false, true},  {&guest, "Orc", false, false}, {&guest, "Orc", true, false},
                          {&guest, Arrow, true, false},  {&master, "Orc", true, true},  {&master, Arrow, false, true},
                          {&master, "Orc", false, false}};
    std::vector<int> allowed;
    int number = 0;
    for (const auto& [creator, templateName, isRoomObject, isAllowed] : cases) {
        const int actor = creator == &master ? 1 : 2;
        // A new number for each case, so that no refusal can be due to a view already in use.
        // Allowed are ViewOf(2, 1), ViewOf(1, 5) and ViewOf(1, 6).
        const int viewId = ViewOf(actor, ++number);
        creator->Send(Wire::Create{
            .templateName = templateName, .firstViewId = viewId, .viewCount = 1, .isRoomObject = isRoomObject});
        WireClient& other = creator == &master ? guest : master;
        EXPECT_EQ(other.Take<Wire::Create>().size(), isAllowed ? 1U : 0U)
            << templateName << (isRoomObject ? " as a room object" : "") << " from player " << actor;
        if (isAllowed) {
            allowed.push_back(viewId);
        }
    }
    EXPECT_EQ(ObjectsOfNextJoiner(), allowed); // In the order of creation.
}

TEST_F(RoomServiceTest, CreatesAreBoundedPerSenderAndSecond) {
    WireClient host = InRoom();
    WireClient archer = InRoom();
    for (int count = 0; count < 400; ++count) { // Forty arrows a second for ten seconds.
        server.Wait(0.025);
        archer.Send(Wire::Create{.templateName = Arrow, .firstViewId = ViewOf(2, count + 1), .viewCount = 1});
        // Destroying each arrow at once keeps the number of living objects low, so that only the
        // rate is tested.
        archer.Send(Wire::Destroy{ViewOf(2, count + 1)});
    }
    EXPECT_EQ(Farewell(archer), std::nullopt);
    EXPECT_EQ(host.Take<Wire::Create>().size(), 400U);

    // A thousand at once: a burst of a few hundred passes, and then its sender is gone.
    WireClient flooder = InRoom();
    for (int count = 0; count < 1'000; ++count) {
        flooder.Send(Wire::Create{.templateName = Arrow, .firstViewId = ViewOf(3, count + 1), .viewCount = 1});
    }
    EXPECT_EQ(Farewell(flooder), DisconnectCause::Misbehaved);
    // The 400 earlier creations were already taken, so this counts only those of the flooder that
    // got through.
    EXPECT_LT(host.Take<Wire::Create>().size(), 300U);
    EXPECT_EQ(host.State(), Connection::State::Open);
}

TEST_F(RoomServiceTest, TheServerChecksARoomsPasswordAndShowsItToNobody) {
    const Properties locked = Properties().Set("isPassworded", true).Set("password", "5F4D").Set("map", 2);
    WireClient browser = Connect();
    browser.Send(Wire::JoinLobby{""});
    browser.Arrived().clear();
    WireClient host = InRoom("Camp", {.properties = locked, .listedKeys = {"isPassworded", "password", "map"}});
    WireClient others[] = {InRoom("Open", {.properties = Properties().Set("password", "")}), InRoom("Free")};
    // The password is left out of the lobby's entry although the host named it among the listed
    // keys.
    EXPECT_EQ(browser.Take<Wire::RoomList>().at(0).rooms.at(0).properties,
              Properties().Set("isPassworded", true).Set("map", 2));

    // Case matters, so "5f4d" does not open Camp. A room without a password property lets in a
    // client that sends one anyway.
    const std::tuple<const char*, const char*, std::optional<RoomError>> cases[] = {
        {"Camp", "", RoomError::WrongPassword},
        {"Camp", "5f4d", RoomError::WrongPassword},
        {"Camp", "5F4D", std::nullopt},
        {"Open", "5F4D", RoomError::WrongPassword},
        {"Open", "", std::nullopt},
        {"Free", "5F4D", std::nullopt}};
    for (const auto& [room, password, failure] : cases) {
        // Each attempt uses a new client, so wrong passwords do not add up against one of them.
        WireClient joiner = Connect();
        joiner.Send(Wire::EnterRoom{.mayJoin = true, .name = room, .password = password});
        EXPECT_EQ(Failure(joiner), failure) << room << " with \"" << password << '"';
        // Runs only for those who got in; even they are not told the password.
        for (const Wire::EnteredRoom& entered : joiner.Take<Wire::EnteredRoom>()) {
            EXPECT_FALSE(entered.options.properties.Contains("password"));
        }
    }
    // A join that may also create is a join like any other.
    WireClient creator = Connect();
    // Camp exists, so mayCreate does not help, and the missing password is refused as for a plain
    // join.
    creator.Send(Wire::EnterRoom{.mayCreate = true, .mayJoin = true, .name = "Camp"});
    EXPECT_EQ(Failure(creator), RoomError::WrongPassword);
}

TEST_F(RoomServiceTest, AClientThatKeepsGuessingPasswordsIsDisconnected) {
    WireClient host = InRoom("Camp", {.properties = Properties().Set("password", "5F4D")});
    const auto guess = [](WireClient& guesser) {
        guesser.Send(Wire::EnterRoom{.mayJoin = true, .name = "Camp", .password = "0000"});
        return Failure(guesser);
    };
    WireClient patient = Connect();
    // Thirty wrong guesses, but six seconds apart, which makes ten a minute and is tolerated.
    for (int count = 0; count < 30; ++count) {
        EXPECT_EQ(guess(patient), RoomError::WrongPassword);
        server.Wait(6);
    }
    WireClient guesser = Connect();
    // Without any time passing, ten guesses are still answered and the eleventh ends the
    // connection. What that last guess itself is answered does not matter, so its result is not
    // checked.
    for (int count = 0; count < 10; ++count) {
        EXPECT_EQ(guess(guesser), RoomError::WrongPassword);
    }
    guess(guesser);
    EXPECT_EQ(Farewell(guesser), DisconnectCause::Misbehaved);
    EXPECT_EQ(Farewell(patient), std::nullopt);
    // Clients are numbered as they connect: the host is 1, the patient one 2 and the guesser 3.
    EXPECT_EQ(server.log.back(), "Disconnected client 3: it kept guessing room passwords");
}

TEST_F(RoomServiceTest, JoinersGetWhatStillExists) {
    // The clients of one pass go out of scope before the next, so that the next can open a new
    // Camp with the other setting.
    for (const bool cleansUp : {true, false}) {
        WireClient first = InRoom("Camp", {.cleansUpAfterLeavers = cleansUp});
        WireClient second = InRoom();
        // Room object 1 belongs to nobody who can leave. Of the arrows, 3 is destroyed, 5 is given
        // to player 2 and 4 stays with player 1, who then closes the connection.
        first.Send(Wire::Create{.firstViewId = ViewOf(1, 1), .viewCount = 2, .isRoomObject = true});
        for (const int number : {3, 4, 5}) {
            first.Send(Wire::Create{.templateName = Arrow, .firstViewId = ViewOf(1, number), .viewCount = 1});
        }
        first.Send(Wire::Destroy{ViewOf(1, 3)});
        first.Send(Wire::Transfer{.viewId = ViewOf(1, 5), .owner = 2});
        first.Send(Wire::Call{.route = Route::OthersBuffered, .viewId = 1});
        first.Close();

        EXPECT_EQ(second.Take<Wire::PlayerLeft>().at(0).master, 2);
        // With cleaning up, the buffered call goes with its sender, so a newcomer no longer hears
        // it.
        EXPECT_EQ(InRoom().Take<Wire::Call>().size(), cleansUp ? 0U : 1U);
        // Only arrow 4 makes the difference: it still belonged to the leaver. Arrow 5 survives in
        // both cases because ownership counts, not who created it or whose range its number is
        // from.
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
    // One byte short, so the message ends in the middle of its last field.
    truncated.pop_back();
    const Bytes noise(512);
    const std::function<void(WireClient&)> offences[] = {
        [&](WireClient& client) { client.SendPacket(truncated); },
        [&](WireClient& client) {
            // These bytes occur in no valid UTF-8 text, so the name must be refused as malformed.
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
        // The same count serves all kinds. Some offences are cut off only after a limit is passed,
        // and sending on after the goodbye must do no harm.
        for (int count = 0; count < 10'000; ++count) {
            offend(offender);
        }
        EXPECT_EQ(Farewell(offender), DisconnectCause::Misbehaved);
        // Each offender is a new player, so exactly one departure is heard for each, and the host
        // stays through all of them.
        EXPECT_EQ(host.Take<Wire::PlayerLeft>().size(), 1U);
        EXPECT_EQ(host.State(), Connection::State::Open);
    }
}

TEST_F(RoomServiceTest, WhatVisitorsLeaveBehindClosesTheRoomButNeverCostsItsPlayersTheirPlace) {
    WireClient host = InRoom("Camp", {.cleansUpAfterLeavers = false});
    Bytes longText;
    // The type and the text together make well-formed arguments, so it is the amount that counts
    // against a visitor and not the form.
    ByteWriter(longText).Byte(static_cast<std::uint8_t>(ValueType::Text));
    ByteWriter(longText).Text(std::string(20'000, 'x'));
    const Wire::Call litter{.route = Route::OthersBuffered, .viewId = 1, .arguments = longText};
    std::optional<RoomError> failure;
    // Each visitor adds buffered calls until it is disconnected, and they stay because this room
    // does not clean up. After some visits the server refuses newcomers with Closed, which ends
    // both loops. The limit of twenty keeps a failing test from running on.
    for (int visit = 0; visit < 20 && !failure; ++visit) {
        WireClient visitor = InRoom();
        failure = Failure(visitor);
        while (!failure && !Farewell(visitor)) {
            visitor.Send(litter);
        }
    }
    EXPECT_EQ(failure, RoomError::Closed);
    // The host adds to the same full buffer and still keeps its place.
    host.Send(litter);
    EXPECT_EQ(Farewell(host), std::nullopt);
}

TEST_F(RoomServiceTest, AForgedTransferOfASceneViewGivesNoRightsAndHidesNothingFromJoiners) {
    WireClient master = InRoom();
    WireClient owner = InRoom();
    WireClient forger = InRoom();
    master.Send(Wire::Transfer{.viewId = 1, .owner = 2});
    // The master's transfer made actor 2 the owner. The forger, actor 3, now claims the same view
    // twice without having owned it.
    forger.Send(Wire::Transfer{.viewId = 1, .owner = 3});
    forger.Send(Wire::Transfer{.viewId = 1, .owner = 3});
    const std::vector<Wire::Transfer> told = InRoom().Take<Wire::Transfer>();
    // Three transfers were sent, but a newcomer hears of two: the master's as it was, and the
    // forger's marked as a takeover, so a client can tell them apart.
    ASSERT_EQ(told.size(), 2U);
    EXPECT_TRUE(told[0].owner == 2 && !told[0].isTakeover);
    EXPECT_TRUE(told[1].isTakeover);
}

TEST_F(RoomServiceTest, TellsClientsWhyTheyCannotStay) {
    WireClient fromTheFuture(server.Open());
    fromTheFuture.SendPacket({5, 0, Protocol::Version + 1, 0xFF, 0xFF, 0xFF}); // Its Hello has other fields.
    // The answer is about the version and not about misbehaviour, so the version has to be judged
    // before the fields behind it are read.
    EXPECT_EQ(Farewell(fromTheFuture), DisconnectCause::WrongProtocolVersion);

    WireClient silent(server.Open());
    // A client that connects but never says hello is sent away within these eleven seconds.
    server.Wait(11);
    EXPECT_EQ(Farewell(silent), DisconnectCause::Misbehaved);

    std::vector<WireClient> clients;
    // One more than the server's eight places, so the ninth is told why it was refused.
    for (int count = 0; count < 9; ++count) {
        clients.push_back(Connect());
    }
    EXPECT_EQ(Farewell(clients.back()), DisconnectCause::ServerFull);
    // Clients still connected get a reason of their own when the server stops.
    server.Stop();
    EXPECT_EQ(Farewell(clients.front()), DisconnectCause::ServerStopped);
}

} // namespace
} // namespace Halvesk
