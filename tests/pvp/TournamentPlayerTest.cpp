/*
 * Runs the game as an ordinary participant and checks that it obeys tournament calls from the
 * room's host and ignores them from another player. Two hand-driven clients share the room with
 * it: a call goes out from the other participant and must change nothing, then from the host and
 * must take effect. The last tests leave the clients out and check how a finished scoreboard is
 * written into the static record of the local match, which has to be created before the match
 * ends.
 */
#include "content/scenes/TournamentScene.h"
#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "foundation/time/Timer.h"
#include "platform/network/NetworkFixture.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "pvp/match/TournamentDeathMatchControllers.h"
#include "pvp/scoreboards/DeathMatchScoreboard.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentMatchClassification.h"
#include "pvp/tournament/TournamentMatchesCreator.h"
#include "pvp/tournament/TournamentRejoin.h"
#include "pvp/tournament/TournamentTimeController.h"

namespace Halvesk {
namespace {

using namespace std::chrono_literals;

/// This client is a participant in a tournament room that a client by hand hosts, beside another one by hand.
class TournamentPlayerTest : public NetworkFixture {
protected:
    // The host enters first and creates the room, which makes him its master before the game
    // joins. The other participant comes last, when the hall is already loaded. The lambda runs
    // with the loading of the level, so rules and starter are empty until then.
    TournamentPlayerTest() {
        Scenes::Register("Hall", [this](Scene& scene) {
            rules = AddTournamentRules(scene);
            SceneObject& match = scene.Add("Match");
            match.Add<NetworkView>();
            auto& clock = match.Add<DeathMatchGameTimeController>();
            clock.timerFromGameStartButtonClick = match.AddChild("Start").Add<Timer>();
            clock.timerInGame = match.AddChild("Match").Add<Timer>();
            clock.timerRestartGame = match.AddChild("Restart").Add<Timer>();
            starter = match.Add<TournamentDeathMatchAutostarter>();
            starter->deathMatchGameTimeController = clock;
            // The starter and the clock share this timer, so a test can read the countdown through
            // the starter.
            starter->timerToStartTheGame = clock.timerFromGameStartButtonClick;
        });
        host.Send(Wire::EnterRoom{.mayCreate = true, .name = "Tournament", .player = {0, "Host", {}}});
        server.Wait(0);
        Network::Connect();
        Settle();
        Network::JoinRoom("Tournament");
        Settle();
        Network::LoadLevel("Hall");
        Settle();
        other.Send(Wire::EnterRoom{.mayJoin = true, .name = "Tournament", .player = {0, "Other", {}}});
        Settle();
    }

    /// The same calls from the other participant, then from the host.
    template <class... Values>
    void FromBoth(int view, std::string_view name, const Values&... values) {
        CallFrom(other, view, name, values...);
        Settle();
        // Runs while the participant's call alone has arrived. What the host's call brings about
        // is left for the test to check afterwards.
        check();
        CallFrom(host, view, name, values...);
        Settle();
    }

    // States what must still hold after the participant's call. Calling an empty function throws,
    // so a test sets it before FromBoth, and sets it anew when the expectation changes.
    std::function<void()> check;
    WireClient host{server.Open(), "1.0", "eu"};
    WireClient other{server.Open(), "1.0", "eu"};
    TournamentRules rules;
    Ref<TournamentDeathMatchAutostarter> starter;
};

TEST_F(TournamentPlayerTest, OnlyTheHostSetsTheTimeTheLeaderboardAndTheCountdown) {
    ASSERT_TRUE(Network::InRoom());
    const int view = rules.registry->ViewId();
    const auto before = TournamentTimeController::StoredDateTime();
    // The stored time may move on a little while the test runs, so ten seconds are allowed; taking
    // the year 2031 would break the bound by far.
    check = [&] { EXPECT_LT(TournamentTimeController::StoredDateTime() - before, 10s); };
    FromBoth(view, "RPCSynchronizeTime", 2031, 5, 6, 7, 8, 9);
    EXPECT_EQ(TournamentTimeController::StoredDateTime(),
              std::chrono::sys_days(std::chrono::year(2031) / 5 / 6) + 7h + 8min + 10s)
        << "the host's reading and a second for the journey";

    const std::vector<std::string> names{"Robin", "Marian"};
    const std::vector<std::string> ids{"OculusRobin", "OculusMarian"};
    const std::vector<int> two{3, 1};
    const std::vector<bool> flags{true, false};
    // One list too short, from the host himself.
    CallFrom(host, view, "RpcShowLeaderboard", names, two, two, two, two, flags, flags, ids, two, std::vector{1});
    Settle();
    check = [&] {
        EXPECT_TRUE(rules.registry->qualifiedPlayers.empty() && rules.registry->unqualifiedPlayers.empty());
    };
    check();
    FromBoth(view, "RpcShowLeaderboard", names, two, two, two, two, flags, flags, ids, two, two);
    ASSERT_EQ(rules.registry->qualifiedPlayers.size(), 1);
    // The flags sort the rows: Robin's true puts him among the qualified, Marian's false among the
    // others. Her value in all the number lists is 1, and so is her stage.
    EXPECT_EQ(rules.registry->qualifiedPlayers[0]->PersistentPlayerID(), "OculusRobin");
    EXPECT_EQ(rules.registry->unqualifiedPlayers[0]->stageThatGetTo, 1);

    const Ref<Timer> countdown = starter->timerToStartTheGame;
    const float left = countdown->ActualTimeInSeconds();
    // The countdown is expected to stand still until the host's call, so the comparison is exact.
    // Afterwards a tenth of a second is allowed for.
    check = [&] { EXPECT_EQ(countdown->ActualTimeInSeconds(), left); };
    FromBoth(starter->ViewId(), "RPCSynchronizeCountdownToGameStart", 3.5f);
    EXPECT_NEAR(countdown->ActualTimeInSeconds(), 3.5f, 0.1f);
}

TEST_F(TournamentPlayerTest, OnlyTheHostSendsAPlayerToAMatchOrAway) {
    const int view = rules.matches->ViewId();
    const std::vector<std::string> ids{"OculusA", "OculusB"};
    // Obeying a call would show in one of two ways: the client leaves the hall's room, or the
    // record of a local match appears.
    check = [] {
        EXPECT_TRUE(Network::InRoom());
        EXPECT_FALSE(TournamentLocalMatchResult::matchClassification);
    };
    CallFrom(other, view, "RPCCreateOrJoinMatch", std::string("A12"), ids, std::vector<std::string>{"A", "B"},
             std::vector{false, false}, false);
    CallFrom(other, view, "RPCJoinMatch", std::string("A12"), ids);
    CallFrom(other, view, "RPCKickOutOfLobby");
    // This one comes from the host but has one name for two ids, so it must be ignored like the
    // three before it.
    CallFrom(host, view, "RPCCreateOrJoinMatch", std::string("A12"), ids, std::vector<std::string>{"A"},
             std::vector{false, false}, false);
    Settle();
    check();

    FromBoth(view, "RPCCreateOrJoinMatch", std::string("A12"), ids, std::vector<std::string>{"A", "B"},
             std::vector{false, true}, true);
    // Gives the client time to leave the hall's room and enter the match room, which happens over
    // several frames.
    Step(0.5f);
    ASSERT_TRUE(Network::InRoom());
    EXPECT_EQ(Network::CurrentRoom()->Name(), "A12") << "by the tournament's lobby";
    EXPECT_TRUE(TournamentRoomPropertiesController::IsInTournamentRoom());
    // The room is made for as many players as the call has ids, here two, and roomSize follows the
    // same count.
    EXPECT_EQ(Network::CurrentRoom()->MaxPlayers(), 2);
    ASSERT_TRUE(TournamentLocalMatchResult::matchClassification);
    EXPECT_EQ(TournamentLocalMatchResult::matchClassification->Ids(), ids);
    EXPECT_TRUE(TournamentLocalMatchResult::isItFinalMatch);
    EXPECT_EQ(rules.matches->RoomName(), "A12");
    EXPECT_EQ(TournamentMatchesCreator::roomSize, 2);
}

TEST_F(TournamentPlayerTest, AKickFromTheHostEndsTheConnection) {
    check = [] { EXPECT_TRUE(Network::InRoom()); };
    FromBoth(rules.rejoin->ViewId(), "RPCKickOutOfLobby");
    Step(0.5f);
    EXPECT_FALSE(Network::IsConnected());
}

} // namespace
} // namespace Halvesk

namespace Halvesk {
namespace {

/// A tournament match's board as it stands at the end, in its order, and the record that the group began with.
class TournamentMatchResultTest : public SceneTest {
protected:
    // The local match record must exist before this is called. The room comes first because its
    // size decides how many places qualify, and the rows are given in their final order, best
    // first. The objects are spawned completely before TournamentResult reads the board.
    void EndMatchInRoomFor(int maxPlayers, const std::vector<TournamentPlayerResult>& board) {
        Network::SetOffline(true);
        Network::CreateRoom("Match", {.maxPlayers = static_cast<std::uint8_t>(maxPlayers)});
        Spawn([&](SceneObject& root) {
            auto& scoreboard = root.Add<DeathMatchScoreboard>();
            for (const TournamentPlayerResult& row : board) {
                auto& entry = root.AddChild("Row").Add<ScoreboardEntryDeathMatch>();
                entry.tournamentPlayerResult = row;
                scoreboard.scoreboardEntries.emplace_back(entry);
            }
            // A row left over for a player who is not there.
            root.AddChild("Empty").Add<ScoreboardEntryDeathMatch>().Object().SetActive(false);
            root.Add<NetworkView>();
            root.Add<TournamentDeathMatchController>().scoreboard = scoreboard;
        });
        Scenes::Find<TournamentDeathMatchController>()->TournamentResult();
    }

    // Needs the record to have been created, and returns a copy of its rows.
    static std::vector<TournamentPlayerResult> Record() {
        return TournamentLocalMatchResult::matchClassification->playersResults;
    }
};

TEST_F(TournamentMatchResultTest, TheRecordKeepsTheGroupsOrderWithEachPlacesQualification) {
    TournamentMatchesCreator::TournamentsLocalMatchResultCreate({"A", "B", "C", "D"});
    // The board runs C, A, B, while the record keeps the order A, B, C, D. So index 0 is A, second
    // on the board, and index 2 is C with 7 hits. The flags given here are all false, so a true in
    // the record comes from the place on the board. A and B are level on hits and deaths, and the
    // order of the rows separates them.
    EndMatchInRoomFor(4,
                      {TournamentPlayerResult::Of("C", 7, 1, 4, false), TournamentPlayerResult::Of("A", 5, 2, 9, false),
                       TournamentPlayerResult::Of("B", 5, 2, 3, false)});
    const std::vector<TournamentPlayerResult> record = Record();
    ASSERT_EQ(record.size(), 4);
    EXPECT_EQ(record[0].persistentPlayerID, "A");
    EXPECT_TRUE(record[0].isQualified) << "second of four";
    EXPECT_EQ(record[0].orderOfLastHit, 9);
    EXPECT_FALSE(record[1].isQualified) << "third, on the same kills and deaths";
    EXPECT_TRUE(record[2].isQualified);
    EXPECT_EQ(record[2].hits, 7);
    EXPECT_FALSE(record[3].isQualified) << "D left before the end and keeps his zeros";
    EXPECT_EQ(record[3].hits, 0);
}

TEST_F(TournamentMatchResultTest, InARoomForTwoOnlyTheWinnerQualifies) {
    TournamentMatchesCreator::TournamentsLocalMatchResultCreate({"A", "B"});
    // B leads the board but stands second in the record, so the true flag is expected at index 1.
    // In a room for two the second place does not qualify, although it did in the room for four.
    EndMatchInRoomFor(
        2, {TournamentPlayerResult::Of("B", 2, 0, 1, false), TournamentPlayerResult::Of("A", 1, 2, 2, false)});
    EXPECT_FALSE(Record()[0].isQualified);
    EXPECT_TRUE(Record()[1].isQualified);
}

} // namespace
} // namespace Halvesk
