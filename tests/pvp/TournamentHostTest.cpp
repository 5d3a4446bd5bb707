/*
 * Runs the game as the host of a tournament room and checks how it registers players, divides them
 * into groups, takes results and moves between rounds. Hand-driven clients send the calls of the
 * participants, and the tests read the outcome from the rules objects that were built with the
 * scene. The sending helpers settle before they return, so a test can check the state right after
 * them. The first fixture keeps the round driver off and starts rounds by hand; the one derived
 * from it turns the driver on with short durations. The last fixture needs no participants and
 * draws the group window from plain data.
 */
#include "content/scenes/TournamentScene.h"
#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "platform/network/NetworkFixture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentGroupDivider.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "pvp/tournament/TournamentMatchesCreator.h"
#include "pvp/tournament/TournamentResultsController.h"
#include "pvp/tournament/TournamentRoundDriver.h"
#include "pvp/tournament/TournamentTimeController.h"

#include <deque>

namespace Halvesk {
namespace {

using State = TournamentGameStateController;

/// This client hosts the tournament room; the participants speak the protocol by hand.
class TournamentHostTest : public NetworkFixture {
protected:
    // A hand-driven player: his connection, the actor number the fixture expects the server to
    // give him, and the persistent id he registers with.
    struct Participant {
        WireClient client;
        int actor = 0;
        std::string id;
    };

    // The scene is registered before LoadLevel names it, and the level is loaded inside the room.
    // The lambda fills rules when the scene is built, so rules can be used only after the last
    // Settle.
    TournamentHostTest() {
        Scenes::Register("Hall", [this](Scene& scene) { rules = AddTournamentRules(scene); });
        Network::Connect();
        Settle();
        Network::CreateRoom("Tournament", TournamentRoomPropertiesController::GetDefaultTournamentRoomOptions(),
                            "Tournament");
        Settle();
        Network::LoadLevel("Hall");
        Settle();
        // The rounds go by hand here.
        rules.roundDriver->SetEnabled(false);
    }

    // The actor number is predicted, not read back: the host holds 1, the first entrant gets 2,
    // and the count goes up with each entry. A player who returns in a new connection enters again
    // and gets a new number. A client that joined without this helper would put the count out.
    Participant& Enter(const std::string& nickname) {
        Participant& participant = participants.emplace_back(
            Participant{WireClient(server.Open(), "1.0", "eu"), nextActor++, "Oculus" + nickname});
        participant.client.Send(Wire::EnterRoom{.mayJoin = true, .name = "Tournament", .player = {0, nickname, {}}});
        Settle();
        return participant;
    }

    /// As the participant's registry does it, or in another's name.
    void Register(Participant& sender, const Participant& registered, const std::string& id) {
        // The player is looked up by actor number in the room, so Enter has to come before
        // Register.
        CallFrom(sender.client, rules.registry->ViewId(), "RPCAddNewPlayer", Network::FindPlayer(registered.actor), id);
        Settle();
    }
    void Register(Participant& participant) { Register(participant, participant, participant.id); }

    // The nicknames should differ, because ById tells participants apart by the id made from the
    // nickname.
    void EnrolAll(const std::vector<std::string>& nicknames) {
        for (const std::string& nickname : nicknames) {
            Register(Enter(nickname));
        }
    }

    /// A round as the host's driver starts it.
    void StartRound() {
        rules.progress->StartNextStage();
        State::SetTournamentGameState(TournamentGameStateType::DividingPlayersIntoGroup);
        // If the rooms cannot be made, the helper ends here and the state stays at
        // DividingPlayersIntoGroup.
        ASSERT_TRUE(rules.state->CreateRoomsForAllPlayers());
        State::SetTournamentGameState(TournamentGameStateType::Playing);
        Settle();
    }

    // The id must belong to somebody who has entered. For an id that has entered twice this gives
    // the older entry, whose connection may be closed.
    Participant& ById(const std::string& id) { return *std::ranges::find(participants, id, &Participant::id); }

    /// The result of a group in which the first `winners` places qualify, the first member ahead.
    void File(Participant& sender, const std::vector<std::string>& ids, int winners, int kills = 3) {
        // Three ids with winners 2 and kills 3 give the scores 3, 2, 1 and the flags true, true,
        // false. The other two lists hold 1 and 0 for all members, so the lists have equal length
        // whatever ids are passed, even none.
        std::vector<int> scores;
        std::vector<bool> qualified;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            scores.push_back(kills - static_cast<int>(i));
            qualified.push_back(std::cmp_less(i, winners));
        }
        CallFrom(sender.client, rules.results->ViewId(), "RPCAddMatchResult", ids, scores,
                 std::vector<int>(ids.size(), 1), std::vector<int>(ids.size(), 0), qualified);
        Settle();
    }

    static int CallsNamed(Participant& participant, std::string_view name) {
        return static_cast<int>(
            std::ranges::count(participant.client.Take<Wire::Call>(), Wire::NameHash(name), &Wire::Call::nameHash));
    }

    // Returns a copy, so a test can keep the ids of one round after the next round has divided the
    // players again. An index past the last group throws.
    std::vector<std::string> Groups(std::size_t index) const { return rules.divider->Groups()->at(index).MemberIds(); }
    // Looks at the latest stage alone, so the count is back at 0 once the final has started. It
    // needs a stage to be there, which is why the tests call it after StartRound.
    std::size_t Filed() const { return rules.results->tournamentResults.back().matchesResults.size(); }

    TournamentRules rules;
    // Adding at the end of a deque leaves references to its elements valid. The tests depend on
    // that: robin is still used after marian has entered, which a vector would not allow.
    std::deque<Participant> participants;
    int nextActor = 2;
};

TEST_F(TournamentHostTest, APlayerRegistersHimselfOnceAndAgainFromScratch) {
    Participant& robin = Enter("Robin");
    Participant& marian = Enter("Marian");
    // Marian's connection sends Robin's player with a made-up id. The host has to compare the
    // sender with the player named in the call, and neither enrol him nor set his property.
    Register(marian, robin, "OculusForged");
    EXPECT_TRUE(rules.registry->allEnrolledPlayers.empty()) << "nobody registers another";
    EXPECT_FALSE(Network::FindPlayer(robin.actor)->Property<std::string>("PersistentID"));

    Register(robin);
    Register(marian);
    ASSERT_EQ(rules.registry->allEnrolledPlayers.size(), 2);
    EXPECT_EQ(Network::FindPlayer(robin.actor)->Property<std::string>("PersistentID"), robin.id);
    EXPECT_EQ(Logged("Player connected, qualified count: 2"), 1);

    // Robin drops out during the enrolment, and comes back in a new connection.
    robin.client.Close();
    Step(10);
    EXPECT_EQ(rules.registry->unqualifiedPlayers.size(), 1);
    // A player who drops out during the enrolment is kept as unqualified with stage 0. Registering
    // again brings him back to stage 1, as the end of the test checks.
    EXPECT_EQ(rules.registry->unqualifiedPlayers[0]->stageThatGetTo, 0);
    Participant& again = Enter("Robin");
    Register(again, again, robin.id);
    // The same call twice: the repeat must add nothing, so Robin's return and Marian still make
    // two entries and not three.
    Register(again, again, robin.id);
    const TournamentLeaderboardController& registry = *rules.registry;
    ASSERT_EQ(registry.allEnrolledPlayers.size(), 2);
    EXPECT_TRUE(registry.unqualifiedPlayers.empty());
    ASSERT_EQ(registry.qualifiedPlayers.size(), 2);
    const TournamentPlayerRef enrolled = registry.FindEnrolled(robin.id);
    EXPECT_TRUE(std::ranges::find(registry.qualifiedPlayers, enrolled) != registry.qualifiedPlayers.end())
        << "the list that results reach holds the new record";
    EXPECT_EQ(enrolled->stageThatGetTo, 1);
}

// Covers the checks on a filed result in turn: who sends it, whether its ids match the group,
// whether the lists fit together, and whether the group has already reported. Then the same rules
// are tried across two rounds.
TEST_F(TournamentHostTest, OnlyAGroupsOwnPlayersFileItsResultAndOnlyOnce) {
    EnrolAll({"A", "B", "C", "D", "E"});
    StartRound();
    ASSERT_EQ(rules.divider->CountGroup(), 2) << "five play a semifinal of two and three";
    const std::vector<std::string> pair = Groups(0);
    const std::vector<std::string> three = Groups(1);
    ASSERT_EQ(pair.size(), 2);
    Participant& inPair = ById(pair[0]);
    Participant& inThree = ById(three[0]);
    EXPECT_EQ(CallsNamed(inPair, "RPCCreateOrJoinMatch"), 1);

    File(inThree, pair, 1);
    File(inPair, {pair[0]}, 1);
    // The same two players in the wrong order. The ids must match the group's own order, since
    // scores and flags belong to them by position.
    File(inPair, {pair[1], pair[0]}, 1);
    File(inPair, {}, 0);
    // Sent without File, which cannot make lists of unequal length: one score stands here against
    // two ids.
    CallFrom(inPair.client, rules.results->ViewId(), "RPCAddMatchResult", pair, std::vector{3}, std::vector{1, 1},
             std::vector{0, 0}, std::vector{true, false});
    Settle();
    EXPECT_EQ(Filed(), 0) << "from outside the group, part of it, out of order, empty or ragged";

    // Five kills for the first place make a double merge visible: the total would be 10 instead of
    // 5.
    File(inPair, pair, 1, 5);
    File(ById(pair[1]), pair, 1, 5);
    ASSERT_EQ(Filed(), 1);
    EXPECT_EQ(rules.registry->FindEnrolled(pair[0])->TotalHits(), 5) << "the second copy is not merged";
    EXPECT_EQ(rules.registry->FindEnrolled(pair[0])->semiFinalRoomId, "A");
    File(inThree, three, 2);
    EXPECT_EQ(Filed(), 2);
    // One qualifies from the pair and two from the three, which makes a final of three.
    EXPECT_EQ(rules.registry->qualifiedPlayers.size(), 3);
    // Both groups have reported, but the driver is off here, so the state does not move on. The
    // test sets WaitingForRound itself before the final.
    EXPECT_EQ(State::TournamentGameState(), TournamentGameStateType::Playing);

    // The final, which a late copy of a semifinal must not end.
    State::SetTournamentGameState(TournamentGameStateType::WaitingForRound);
    StartRound();
    ASSERT_EQ(rules.divider->CountGroup(), 1);
    const std::vector<std::string> final = Groups(0);
    File(inThree, three, 2);
    EXPECT_EQ(Filed(), 0);
    EXPECT_EQ(State::TournamentGameState(), TournamentGameStateType::Playing);
    // This player is in the final as well, so the late copy names a real finalist. It must not be
    // taken for the result of the final.
    EXPECT_FALSE(rules.registry->FindEnrolled(three[0])->isFinal);

    File(ById(final[1]), final, 1);
    // The result of the final ends the tournament without the driver, unlike the step from one
    // round to the next.
    EXPECT_EQ(State::TournamentGameState(), TournamentGameStateType::End);
    for (const std::string& id : final) {
        const TournamentPlayerRef finalist = rules.registry->FindEnrolled(id);
        EXPECT_TRUE(finalist->isFinal && finalist->IsQualified());
        EXPECT_EQ(finalist->stageThatGetTo, 2);
    }
    EXPECT_EQ(rules.registry->AllPlayersSorted().front()->PersistentPlayerID(), final[0]);
}

TEST_F(TournamentHostTest, AReturningPlayerGoesBackOnlyToAMatchThatIsStillOn) {
    EnrolAll({"A", "B", "C", "D", "E"});
    StartRound();
    const std::vector<std::string> pair = Groups(0);
    const std::vector<std::string> three = Groups(1);
    // The pair alone reports, so its winner and its loser are finished while the group of three
    // still plays. These are the three cases that a returning player can meet below.
    File(ById(pair[0]), pair, 1);
    Participant& winner = ById(pair[0]);
    Participant& loser = ById(pair[1]);
    Participant& playing = ById(three[2]);
    for (Participant* each : {&winner, &loser, &playing}) {
        // The result is dropped on purpose: calls that came before the new registration are not to
        // count below.
        each->client.Take<Wire::Call>();
        Register(*each);
    }
    EXPECT_EQ(CallsNamed(winner, "RPCJoinMatch"), 0) << "his match is over: he waits for the next round";
    EXPECT_EQ(CallsNamed(loser, "RPCKickOutOfLobby"), 1);
    EXPECT_EQ(CallsNamed(playing, "RPCJoinMatch"), 1);
    EXPECT_EQ(rules.registry->allEnrolledPlayers.size(), 5) << "a rejoin enrols nobody";
}

} // namespace
} // namespace Halvesk

namespace Halvesk {
namespace {

using namespace std::chrono_literals;

/// The host's driver, on a timetable of seconds: enrolment 20 s, preparations 5 s, game windows 30 s. The clock's
/// tick waits for a frame each second, so it falls a little behind the steps.
class TournamentRoundsTest : public TournamentHostTest {
protected:
    // The base constructor has loaded the hall with the driver off, so the timetable is in place
    // before the driver starts. The start date is the present moment: enrolment ends at 20 s, the
    // first preparation at 25 s, the game window at 55 s and the next preparation at 60 s. The
    // step lengths in the tests are chosen around these limits.
    TournamentRoundsTest() {
        using Clock = TournamentTimeController;
        Clock::enrollmentDuration = 20s;
        Clock::firstPreparationDuration = Clock::preparationDuration = 5s;
        Clock::gameDuration = 30s;
        Clock::nextTournamentDate = Clock::StoredDateTime();
        rules.roundDriver->SetEnabled(true);
    }

    static TournamentGameStateType Now() { return State::TournamentGameState(); }
};

TEST_F(TournamentRoundsTest, RoundsFollowTheClockUntilTheFinalHasReported) {
    EnrolAll({"A", "B", "C", "D", "E"});
    // The checks at about 16, 22 and 28 s lie on either side of the limits at 20 and 25 s, with
    // room for the late tick.
    Step(16);
    EXPECT_EQ(Now(), TournamentGameStateType::Enrolling);
    Step(6);
    EXPECT_EQ(Now(), TournamentGameStateType::WaitingForRound);
    Step(6);
    EXPECT_EQ(Now(), TournamentGameStateType::Playing) << "at the end of the first preparation";
    // The stage is 1 before the first start, so the semifinal is stage 2 and the final stage 3.
    EXPECT_EQ(rules.progress->TournamentStage(), 2);
    ASSERT_EQ(rules.divider->CountGroup(), 2);

    const std::vector<std::string> pair = Groups(0);
    const std::vector<std::string> three = Groups(1);
    File(ById(pair[1]), pair, 1);
    EXPECT_EQ(Now(), TournamentGameStateType::Playing);
    File(ById(three[0]), three, 2);
    EXPECT_EQ(Now(), TournamentGameStateType::WaitingForRound) << "every group has reported";
    // This is about 48 s. Early reports end the round but do not bring the next one forward, which
    // still waits for 60 s.
    Step(20);
    EXPECT_EQ(Now(), TournamentGameStateType::WaitingForRound) << "until the next preparation has ended";
    // At about 68 s the final has started, and its window is still open for the report below.
    Step(20);
    ASSERT_EQ(Now(), TournamentGameStateType::Playing);
    EXPECT_EQ(rules.progress->TournamentStage(), 3);
    ASSERT_EQ(rules.divider->CountGroup(), 1);
    EXPECT_EQ(Groups(0).size(), 3);
    File(ById(Groups(0)[0]), Groups(0), 1);
    EXPECT_EQ(Now(), TournamentGameStateType::End);
    // Sixty seconds are longer than a game window and a preparation together, 35 s, so a further
    // round would have shown itself by now.
    Step(60);
    EXPECT_EQ(Now(), TournamentGameStateType::End);
    EXPECT_EQ(rules.progress->TournamentStage(), 3);
}

TEST_F(TournamentRoundsTest, AGroupThatNeverReportsIsOutWhenTheNextRoundStarts) {
    EnrolAll({"A", "B", "C", "D", "E"});
    Step(28);
    ASSERT_EQ(rules.divider->CountGroup(), 2);
    const std::vector<std::string> pair = Groups(0);
    const std::vector<std::string> three = Groups(1);
    File(ById(three[0]), three, 2);
    // This is about 58 s, between the close of the window at 55 s and the next start at 60 s.
    Step(30);
    EXPECT_EQ(Now(), TournamentGameStateType::WaitingForRound) << "the game window has closed";
    Step(5);
    ASSERT_EQ(Now(), TournamentGameStateType::Playing);
    ASSERT_EQ(rules.divider->CountGroup(), 1);
    for (const std::string& id : pair) {
        EXPECT_FALSE(rules.registry->FindEnrolled(id)->IsQualified()) << id;
    }
    // The two who qualified from the group of three play the final alone; the silent pair sends
    // nobody.
    EXPECT_EQ(Groups(0).size(), 2);
}

TEST_F(TournamentRoundsTest, APlayerWhoMakesHisMatchsRoomStartsNoRoundOfHisOwn) {
    // His hall is still up for the frames after he has made the room, of which he is the master.
    Network::LeaveRoom();
    Settle();
    Network::CreateRoom("Robin1234", TournamentRoomPropertiesController::GetDefaultTournamentDeathMatchRoomOptions(3),
                        "Tournament");
    Settle();
    ASSERT_TRUE(Network::IsMaster());
    // This is the state from which the driver starts a round in the hall. The 28 s below go past
    // the first start at 25 s, so an unchanged stage shows that being master of a match room is
    // not enough.
    State::SetTournamentGameState(TournamentGameStateType::WaitingForRound);
    Step(28);
    EXPECT_EQ(Now(), TournamentGameStateType::WaitingForRound);
    EXPECT_EQ(rules.progress->TournamentStage(), 1);
    EXPECT_EQ(Logged("Started next stage"), 0);
}

// Nobody enrols, so the first start at 25 s finds no one to divide. The state must go to End and
// not stay in the division or reach Playing.
TEST_F(TournamentRoundsTest, ADivisionWithoutPlayersEndsTheTournament) {
    Step(28);
    EXPECT_EQ(Now(), TournamentGameStateType::End);
    EXPECT_EQ(Logged("Tournament Group List is Null"), 1);
}

} // namespace
} // namespace Halvesk

namespace Halvesk {
namespace {

/// The host's window of the groups, with lines that are bare objects.
class TournamentInfoWindowTest : public SceneTest {
protected:
    // Wires up the window by hand. The list's own object serves as the parent of its lines, and
    // the prefab is a function that builds a line with a text and a background image under the
    // parent it is given.
    TournamentInfoWindowTest() {
        Spawn([this](SceneObject& root) {
            window = root.Add<TournamentInfoWindowController>();
            auto& list = root.AddChild("Groups").Add<TournamentPlayersScrollViewController>();
            list.contentTransform = list.Object();
            list.playerInfoPanelPrefab = [](SceneObject& parent) {
                SceneObject& line = parent.AddChild("Line");
                auto& panel = line.Add<TournamentPlayerInfoPanel>();
                panel.playerNameText = line.Add<Text>();
                panel.image = line.AddChild("Background").Add<Image>();
                return Ref<TournamentPlayerInfoPanel>(panel);
            };
            window->playersInDividerGroupsScrollView = list;
        });
    }

    // Group headings are panels in the same list as the players, so they turn up here and count in
    // the indices.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const Ref<TournamentPlayerInfoPanel>& line : window->playersInDividerGroupsScrollView->playerInfoPanels) {
            lines.push_back(line->PlayerName());
        }
        return lines;
    }

    Ref<TournamentInfoWindowController> window;
};

TEST_F(TournamentInfoWindowTest, ListsEachGroupUnderItsHeadingAndColoursItsPlayers) {
    const auto member = [](std::string name) {
        return std::make_shared<TournamentPlayer>(name, "Oculus" + name, false);
    };
    std::vector<TournamentGroup> groups(2);
    // Two separate players with the same name and the same id, so that the removal below has to
    // choose between them.
    groups[0].playerListInGroup = {member("Robin"), member("Robin")};
    groups[1].playerListInGroup = {member("Tuck")};
    window->DrawTournamentGroupList(groups);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"Tournament Group 0", "Robin", "Robin", "Tournament Group 1", "Tuck"}));

    window->ChangePlayerInfoPanelColor("OculusTuck", false);
    // Index 4 is Tuck: heading 0, two Robins at 1 and 2, heading 1 at 3. Players are coloured by
    // persistent id but removed by name, and false gives red.
    EXPECT_EQ(window->playersInDividerGroupsScrollView->playerInfoPanels[4]->image->color, (Color{1, 0, 0, 1}));
    window->ChangePlayerInfoPanelColor("OculusNobody", true);
    EXPECT_EQ(Logged("Player panel Not Found"), 1);

    window->playersInDividerGroupsScrollView->RemovePlayer("Robin");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Tournament Group 0", "Robin", "Tournament Group 1", "Tuck"}))
        << "only the first of two namesakes";
}

} // namespace
} // namespace Halvesk
