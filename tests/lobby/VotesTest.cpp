/*
 * Checks the vote for a break and the vote for the next map, with the game as master and a
 * hand-made client as the other player. Calls from that client pass through the same remote
 * methods as a real player's, so the tests can name the wrong player, send impossible values or
 * repeat a vote. Results are read from the state of the vote, the counts on the cards, the log and
 * the calls that come back.
 */
#include "foundation/game/GameInfoCore.h"
#include "foundation/maps/Map.h"
#include "foundation/match/MatchSceneController.h"
#include "lobby/LobbyFixture.h"
#include "lobby/mapvote/MapThumbnailController.h"
#include "lobby/mapvote/MapVotingController.h"
#include "lobby/voting/VotingController.h"
#include "platform/widgets/Text.h"
#include "player/PlayersManager.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {
namespace {

/// The game is the master of a match, and another client is in its room.
class VotesTest : public LobbyFixture {
protected:
    // `other` points into the fixture's deque, where adding further strangers does not move those
    // already there.
    void SetUp() override {
        other = &HostMatchWithStranger();
        pauseVote = Scenes::Find<VotingController>();
        mapVote = Scenes::Find<MapVotingController>();
    }

    template <class... Values>
    void OtherCalls(const NetworkedComponent& receiver, std::string_view name, const Values&... values) {
        CallAs(*other, receiver, name, values...);
    }

    // Shows the first two options only, so "0 1" means one vote for the second map.
    std::string Counts() const {
        return mapVote->mapOptions[0]->MapVoteCount()->text + ' ' + mapVote->mapOptions[1]->MapVoteCount()->text;
    }

    WireClient* other = nullptr;
    Ref<VotingController> pauseVote;
    Ref<MapVotingController> mapVote;
};

TEST_F(VotesTest, NobodyAsksOrVotesInAnothersName) {
    Click("Start");
    OtherCalls(*pauseVote, "RPCRequestVoting", Network::LocalPlayer());
    EXPECT_EQ(pauseVote->VotingState(), VotingState::Requesting);
    OtherCalls(*pauseVote, "RPCRequestVoting", Network::FindPlayer(2));
    // The forged yes must not use up the local player's ballot: the vote stays open, and that
    // player's own no still decides it below.
    OtherCalls(*pauseVote, "RPCVote", Network::LocalPlayer(), VoteType::Yes);
    EXPECT_EQ(pauseVote->VotingState(), VotingState::Voting);

    pauseVote->Vote(VoteType::No);
    EXPECT_EQ(pauseVote->VotingState(), VotingState::Requesting);
    pauseVote->RequestVoting(); // The only player with a body: its automatic yes decides.
    EXPECT_EQ(pauseVote->VotingState(), VotingState::VotingSuccessfull);
}

TEST_F(VotesTest, AnotherPlayersRequestStandsNotBeforeTheOpenPauseWindow) {
    Click("Start");
    Press("menu");
    OtherCalls(*pauseVote, "RPCRequestVoting", Network::FindPlayer(2));
    ASSERT_EQ(pauseVote->VotingState(), VotingState::Voting);
    EXPECT_TRUE(HasButton("VoteYes"));
    EXPECT_FALSE(Shows(LocalizedStringsCore::lbPlayerRequestedBreak)) << "it would cover the ballot";

    Press("menu");
    pauseVote->Vote(VoteType::No);
    EXPECT_TRUE(Shows(pauseVote->Voting()->GetVotingFailedMessage())) << "with the window closed, it is said";
}

TEST_F(VotesTest, ABreakNeedsMostPlayersToVoteAndMostVotersToAgree) {
    auto& players = PlayersManager::Instance()->players;
    // More than half of the players must vote, and more than half of those must say yes. "YY--"
    // fails, as 2 of 4 is no majority; "YYN-" passes, with 3 of 4 voting and 2 of 3 agreeing.
    const std::pair<std::string, bool> cases[] = {{"Y", true},     {"YN", false},  {"YYN", true},  {"YYNN", false},
                                                  {"YY--", false}, {"YYN-", true}, {"YNN-", false}};
    for (const auto& [ballots, succeeds] : cases) {
        // Only the number of players matters here, so the first entry is repeated to reach it.
        players.resize(ballots.size(), players.front());
        std::vector<Vote> votes(4);
        for (std::size_t index = 0; index < ballots.size(); ++index) {
            // The place in "-YN" becomes the enumerator: 0 for no vote, 1 for yes, 2 for no.
            // Changing the order of VoteType would break this.
            votes[index].SetVoteType(static_cast<VoteType>(std::string_view("-YN").find(ballots[index])));
        }
        EXPECT_EQ(pauseVote->Voting()->GetVotingResult(votes), succeeds) << ballots;
    }
    // Takes the repeated entries out again before the fixture is torn down.
    players.resize(1);
}

TEST_F(VotesTest, ForgedAndMalformedCallsChangeNothing) {
    mapVote->SetHasVotingStarted(true);
    const Map* const map = GameInfoCore::MapInfo;
    // Drops the calls that arrived earlier, so that anything received below is an answer to the
    // bad ones.
    other->Arrived().clear();
    OtherCalls(*mapVote, "RpcSyncVotes", std::vector<int>(mapVote->mapOptions.size(), 9));
    OtherCalls(*mapVote, "RpcSyncVoting", std::vector<int>(mapVote->mapOptions.size(), 9), 0.0f);
    OtherCalls(*mapVote, "RPCSetGameMapInfo", 1);
    OtherCalls(*Scenes::Find<MatchSceneController>(), "RequestLoadLevel");
    EXPECT_EQ(Logged("that player may not send it"), 4);
    // Any player may cast a vote, so these calls are stopped by their values: an option out of
    // range, then a claimed earlier vote for option -1.
    OtherCalls(*mapVote, "RpcCastVote", 99, false, 0);
    OtherCalls(*mapVote, "RpcCastVote", 0, true, -1);
    OtherCalls(*mapVote, "RpcRequestSyncVoting", 1);
    EXPECT_THAT(other->Take<Wire::Call>(), testing::IsEmpty());

    other->Close();
    other = &Stranger();
    other->Join(Network::CurrentRoom()->Name());
    Step(0.1f);
    // The newcomer, player 3, becomes master and may now send these calls, so only their content
    // can stop them: a list too short for the options, and a map that does not exist.
    Network::SetMaster(Network::FindPlayer(3));
    Step(0.1f);
    OtherCalls(*mapVote, "RpcSyncVotes", std::vector<int>{9});
    OtherCalls(*mapVote, "RPCSetGameMapInfo", 99);
    EXPECT_EQ(Counts(), "0 0");
    EXPECT_EQ(GameInfoCore::MapInfo, map);
    // The single load is that of the match itself; the request to load the level caused no other.
    EXPECT_EQ(Logged("Loaded scene: ElvenTown #"), 1);
}

TEST_F(VotesTest, VotesCanBeMovedAndTheWinnerIsDrawnAmongTheFavourites) {
    mapVote->SetHasVotingStarted(true);
    for (int time = 0; time < 3; ++time) {
        OtherCalls(*mapVote, "RpcCastVote", 1, false, 0); // Each time it says that it never voted.
    }
    EXPECT_EQ(Counts(), "0 1") << "a player has one vote";
    mapVote->Vote(mapVote->mapOptions[1]->Map()->MapName);
    EXPECT_EQ(Counts(), "0 2");
    mapVote->Vote(mapVote->mapOptions[0]->Map()->MapName);
    EXPECT_EQ(Counts(), "1 1");
    const int last = static_cast<int>(std::ssize(mapVote->mapOptions)) - 1;
    ASSERT_GT(last, 1) << "the vote offers the deathmatch's maps too";
    // Moves the other client's vote through the remaining options to the last, leaving one vote
    // there and one on the first.
    for (int option = 2; option <= last; ++option) {
        OtherCalls(*mapVote, "RpcCastVote", option, false, 0);
    }
    EXPECT_EQ(Counts(), "1 0");
    const std::string lastMap = ToText(mapVote->mapOptions[last]->Map()->MapName);
    Until("Map voting finished", 11);
    // Either favourite may be drawn, so the test accepts both but wants exactly one of them in the
    // log.
    EXPECT_EQ(Logged("Map voting finished ElvenTown won") + Logged("Map voting finished " + lastMap + " won"), 1);
}

TEST_F(VotesTest, ATieOfAllKeepsTheMap) {
    mapVote->SetHasVotingStarted(true);
    Until("Map voting finished ElvenTown won", 11);
    // A call carries the hash of its name, not the name, so the hash is what can be compared.
    EXPECT_TRUE(std::ranges::none_of(other->Take<Wire::Call>(), [](const Wire::Call& call) {
        return call.nameHash == Wire::NameHash("RPCSetGameMapInfo");
    })) << "nobody voted";
    Until("Loaded scene: ElvenTown #");
}

} // namespace
} // namespace Halvesk
