/*
 * Takes players through the menus into a shared room: by the list of rooms, by a password, and by
 * the code of a private server. Each test starts its own party, has Robin create the room first,
 * and then checks from both sides who sees it and who is in it. The order matters, since a search
 * that finds nothing proves something only once the room exists.
 */
#include "support/Friends.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

using testing::IsEmpty;

std::vector<std::string> NicknamesInRoomOf(Client& player) {
    std::vector<std::string> nicknames;
    // Kept in a variable because the loop runs over a part of it; a temporary answer could be gone
    // before the first nickname is read.
    const Json room = player.Do("room");
    for (const Json& each : room["players"]) {
        nicknames.push_back(each["nickname"]);
    }
    return nicknames;
}

TEST(FindingFriendsTest, OneCreatesARoomAnotherFindsItAndInheritsItWhenTheFirstQuits) {
    Friends party;
    Client& robin = party.Add("Robin");
    Client& marian = party.Add("Marian");
    party.Host(robin);
    marian.GoToMainMenu();
    party.OpenBrowser(marian);
    EXPECT_TRUE(marian.Shows(robin.Do("room")["name"]));
    party.PressJoin(marian);
    party.AwaitMatch(marian);
    EXPECT_THAT(NicknamesInRoomOf(robin), testing::ElementsAre("Robin", "Marian"));
    // Start belongs to the master's menu, so it later tells that Marian has taken the room over.
    EXPECT_TRUE(robin.HasButton("Start") && !marian.HasButton("Start"));

    robin.Click("Quit");
    robin.Click("Yes");
    party.AwaitButton(robin, "Multiplayer");
    // A single figure left in Marian's game means that Robin's has been removed.
    party.Await("the hand-over", [&] { return marian.Find("PlayerController").size() == 1; });
    EXPECT_EQ(marian.Do("room")["isMaster"], true);
    party.AwaitButton(marian, "Start");
    EXPECT_THAT(robin.Errors(), IsEmpty());
    EXPECT_THAT(marian.Errors(), IsEmpty());
}

TEST(FindingFriendsTest, APasswordedRoomAdmitsOnlyThoseWhoKnowThePassword) {
    Friends party;
    Client& robin = party.Add("Robin");
    Client& marian = party.Add("Marian");
    for (Client* player : {&robin, &marian}) {
        player->GoToMainMenu();
        party.OpenBrowser(*player);
    }
    party.CreateRoom(robin, "42");
    party.PressJoin(marian);
    EXPECT_FALSE(marian.Shows("too short")) << "the field is empty";
    Friends::Type(marian, "2");
    EXPECT_TRUE(marian.Shows("too short"));
    // Typing adds to the field: "2" and then "4" make "24", long enough to be sent but not the
    // password "42".
    Friends::Type(marian, "4");
    marian.Click("Join");
    // The server says no, and the password window comes back to say so.
    party.Await("the refusal", [&] { return marian.Shows("WRONG PASSWORD"); });
    EXPECT_FALSE(marian.Shows("too short")) << "the refusal speaks alone";
    // Leaves time for a wrongly admitted Marian to appear in Robin's room before the players are
    // counted.
    party.Step(2);
    EXPECT_EQ(NicknamesInRoomOf(robin).size(), 1U);
    EXPECT_TRUE(marian.HasButton("Back"));

    Friends::Type(marian, "42");
    marian.Click("Join");
    party.AwaitMatch(marian);
    EXPECT_EQ(NicknamesInRoomOf(robin).size(), 2U);
}

TEST(FindingFriendsTest, APrivateServersRoomsAreSeenOnlyWithItsCode) {
    Friends party;
    Client& robin = party.Add("Robin", {"-arcade"});
    Client& marian = party.Add("Marian", {"-arcade"});
    Client& stranger = party.Add("Stranger", {"-arcade"});
    const auto openServerSetup = [](Client& player) {
        player.GoToMainMenu();
        for (const char* button : {"Settings", "ArcadeSettings", "Setup"}) {
            player.Click(button);
        }
    };
    // Continue comes first for both players: Robin leaves the window with the code by it, and
    // Marian confirms the digits just completed.
    const auto backToMainWindow = [](Client& player) {
        player.Click("Continue");
        player.Click("Back");
        player.Click("Back");
    };
    openServerSetup(robin);
    robin.Click("Create");
    // Read from the creator's preferences, as the code is new in each run and Marian has to type
    // it.
    const std::string code = robin.Do("prefs")["values"]["localServer"];
    EXPECT_TRUE(robin.Shows(code));
    backToMainWindow(robin);
    party.OpenBrowser(robin);
    party.CreateRoom(robin);

    stranger.GoToMainMenu();
    party.OpenBrowser(stranger);
    // Robin's room is open by now, so an empty list means that it is hidden from the stranger.
    EXPECT_TRUE(stranger.Shows("No games") && !stranger.HasButton("Join"));

    openServerSetup(marian);
    marian.Click("Join");
    Friends::Type(marian, code.substr(0, 4));
    marian.Click("Continue");
    Friends::Type(marian, code.substr(4)); // Four digits were not enough, so the pad is still there.
    backToMainWindow(marian);
    party.OpenBrowser(marian);
    party.PressJoin(marian);
    party.AwaitMatch(marian);
    EXPECT_EQ(NicknamesInRoomOf(robin).size(), 2U);
}

} // namespace
} // namespace Halvesk
