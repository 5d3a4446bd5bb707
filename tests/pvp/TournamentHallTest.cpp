/*
 * Takes the whole game into a tournament room as a participant and checks what he sees and sends
 * while he waits. A hand-driven client creates the room first and the test sets the start date;
 * then the game connects and joins by name. The first test uses that client as the host to send
 * standings and looks for them on screen, and the second presses a debug button and counts log
 * lines.
 */
#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "lobby/LobbyFixture.h"
#include "platform/network/NetworkPlayer.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentPlayer.h"
#include "pvp/tournament/TournamentTimeController.h"
#include "ui/localization/LanguageChanger.h"

namespace Halvesk {
namespace {

using namespace std::chrono_literals;

/// The game enters a tournament room that a client by hand hosts, as a participant.
class TournamentHallTest : public LobbyFixture {
protected:
    // Must run before EnterHall, which joins the room by name and does not create it. The wait
    // lets the server take the request in; the returned client is the one a test reads calls from
    // and speaks through as host.
    WireClient& HostTournament() {
        WireClient& host = Stranger();
        host.Send(Wire::EnterRoom{.mayCreate = true,
                                  .name = "Tournament",
                                  .lobby = "Tournament",
                                  .options = TournamentRoomPropertiesController::GetDefaultTournamentRoomOptions(),
                                  .player = {0, "Host", {}}});
        server.Wait(0);
        return host;
    }

    void EnterHall() {
        Network::SetOffline(false);
        ASSERT_TRUE(Network::Connect());
        ASSERT_TRUE(StepUntil([] { return Network::State() == NetworkState::Ready; }));
        Network::JoinRoom("Tournament");
        Until("Loaded scene: TournamentMenu #####");
        Step(1);
    }
};

TEST_F(TournamentHallTest, APlayerWaitsInTheHallWithTheCountdownAndTheStandings) {
    LaunchOnline();
    GoToMainMenu();
    WireClient& host = HostTournament();
    // The date is static, so it can be set before the hall exists. Three minutes ahead keeps the
    // test inside the countdown.
    TournamentTimeController::nextTournamentDate = Time::UtcNow() + 3min;
    EnterHall();
    const std::vector<Wire::Call> calls = host.Take<Wire::Call>();
    EXPECT_TRUE(std::ranges::find(calls, Wire::NameHash("RPCAddNewPlayer"), &Wire::Call::nameHash) != calls.end())
        << "he registers with the host";
    EXPECT_TRUE(TournamentLeaderboardController::Id().starts_with("Oculus"));
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbPlayersCountDescription + ": 1"));
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbYouAreEnrolledDescription));

    const TournamentLeaderboardController& registry = *TournamentLeaderboardController::Instance();
    const std::vector<std::string> names{"Robin", "Marian", "Tuck"};
    // The lists are parallel, and index 1 describes Marian in all of them. Her id is this client's
    // own, so her row stands for the local player.
    const std::vector<std::string> ids{"OculusRobin", TournamentLeaderboardController::Id(), "OculusTuck"};
    CallAs(host, registry, "RpcShowLeaderboard", names, std::vector{4, 2, 0}, std::vector{1, 2, 3},
           std::vector{0, 0, 0}, std::vector{3, 3, 2}, std::vector{true, true, false}, std::vector{true, true, false},
           ids, std::vector{9, 5, 1}, std::vector{2, 4, 6});
    Step(0.2f);
    EXPECT_TRUE(Shows("Marian"));
    EXPECT_TRUE(Shows("1."));
    // The variable is a path prefix: "out/hall" gives out/hall.png, out/hall-standings.png,
    // out/hall-kr.png and so on. Without it no pictures are taken.
    if (const char* shot = getenv("TOURNAMENT_HALL_SHOT")) {
        Do("screenshot " + std::string(shot) + ".png");
        Do("screenshot " + std::string(shot) + "-standings.png 0 3.4 0 -5.6 3.3 2.2");
        for (const char* language : {"zh_cn", "kr"}) {
            Scenes::Find<LanguageChanger>(Inactive::Include)->ChangeLanguage(language);
            Step(0.2f);
            Do("screenshot " + std::string(shot) + "-" + language + ".png");
            Do("screenshot " + std::string(shot) + "-standings-" + language + ".png 0 3.4 0 -5.6 3.3 2.2");
        }
    }
}

TEST_F(TournamentHallTest, ADevelopmentBuildsPlayerLogsHisActorAndHisTournamentIdFromTheClockBoard) {
    LaunchOnline({"--build", "development"});
    GoToMainMenu();
    HostTournament();
    TournamentTimeController::nextTournamentDate = Time::UtcNow() + 3min;
    EnterHall();
    const std::optional<std::string> id = TournamentPlayer::LocalPlayerPersistentID();
    ASSERT_TRUE(id && !id->empty());
    ASSERT_TRUE(Network::LocalPlayer());
    const std::string expected = fmt::format("id: {} {}", Network::LocalPlayer()->ActorNumber(), *id);
    // Zero before the click shows that the line comes from the button and not from entering the
    // hall.
    EXPECT_EQ(Logged(expected), 0);
    Click("DebugID");
    EXPECT_EQ(Logged(expected), 1);
}

} // namespace
} // namespace Halvesk
