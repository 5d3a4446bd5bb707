/*
 * Starts a deathmatch between two clients and counts the texts each one shows, to learn when the
 * standings board is up. The clients are told apart as master and guest by what the room reports,
 * not by name. The guest then presses one button at a time, and a short step after each change
 * lets the display follow before it is read.
 */
#include "support/Friends.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Halvesk {
namespace {

/// How many boards on the hand the player sees, by their caption of the time left.
long HandBoardsShown(Client& player) {
    // Only a text that equals the caption in full counts; one that runs on into the time itself
    // does not.
    return std::ranges::count(player.Texts(), "Time left:");
}

/// On every board and label that shows now.
long NamesShown(Client& player) {
    const std::vector<std::string> texts = player.Texts();
    return std::ranges::count(texts, "Robin") + std::ranges::count(texts, "Marian");
}

TEST(DeathMatchBoardsTest, TheStandingsOnTheHandShowWhileTheBowHandsButtonIsHeld) {
    const std::vector<std::string> launch{"--launch", "DirectLaunch:DeathMatchMap", "--group", "5"};
    Friends party;
    DriverProcess& robin = party.Add("Robin", launch);
    DriverProcess& marian = party.Add("Marian", launch);
    party.AwaitMatch(robin);
    party.AwaitMatch(marian);
    // Whoever came first made the room.
    const bool isRobinMaster = robin.Do("room")["isMaster"] == true;
    Client& master = isRobinMaster ? robin : marian;
    Client& guest = isRobinMaster ? marian : robin;
    party.Await("the menu", [&] {
        return master.HasButton("Start") && guest.Shows("Waiting for the host to start the game...") &&
               !guest.HasButton("Start");
    });
    master.Click("Start");
    party.Await(
        "the match", [&] { return guest.Shows("Time left: 24:5"); }, 20);

    EXPECT_EQ(HandBoardsShown(guest), 0);
    // Labels outside the board may carry the names too, so the check below compares with this
    // count: if 2 show now, 4 must show with the board up.
    const long namesElsewhere = NamesShown(guest);
    guest.Do("input right.secondary 1");
    party.Step(0.2f);
    EXPECT_EQ(HandBoardsShown(guest), 0) << "the button of the drawing hand shows nothing";
    guest.Do("input right.secondary 0");
    guest.Do("input left.secondary 1");
    party.Step(0.2f);
    EXPECT_EQ(HandBoardsShown(guest), 1);
    EXPECT_EQ(HandBoardsShown(master), 0) << "another's board stays hidden";
    EXPECT_EQ(NamesShown(guest), namesElsewhere + 2) << "a row for each";
    guest.Do("input left.secondary 0");
    party.Step(0.2f);
    EXPECT_EQ(HandBoardsShown(guest), 0);
    for (Client* player : {&master, &guest}) {
        EXPECT_THAT(player->Errors(), testing::IsEmpty());
    }
}

} // namespace
} // namespace Halvesk
