#include "platform/network/Network.h"
#include "platform/storage/Files.h"
#include "platform/system/DateTime.h"
#include "pvp/tournament/TournamentTimeController.h"
#include "pvp/tournament/web/TournamentWebSettings.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/TournamentServiceProcess.h"

#include <fmt/format.h>

namespace Halvesk {
namespace {

/// 2027-04-10 09:00:00 UTC, twenty seconds before Europe's tournament.
constexpr std::int64_t WayInStart = 1'807'434'000;
constexpr std::int64_t WayInTournament = WayInStart + 20;

/// The automated host, and players who come in through their main menus, each in a process of its own, with the room
/// server and the tournament service on loopback. Enrolment takes a minute, and a match too. One more player runs in
/// this process, so that his join can be made to arrive late.
class TournamentWayInTest : public GameTest {
protected:
    TournamentWayInTest() {
        TournamentServiceProcess::Schedule(serviceFolder.Path(), "eu", WayInTournament);
        service.emplace(serviceFolder.Path(), WayInStart);
        party.clock = *DateTime::FromUnixSeconds(WayInStart);
        party.FollowClock([this](const DateTime& now) { service->SetClock(now.ToUnixSeconds()); });
    }

    /// The host opens the hall, on a timetable of these enrolment and preparation seconds.
    void OpenHall(int enrollmentSeconds = 60, int preparationSeconds = 5, int gameSeconds = 70, int matchMinutes = 1) {
        EXPECT_TRUE(Files::Replace(
            timetable, fmt::format(R"({{"enrollmentSeconds": {}, "firstPreparationSeconds": 5, "preparationSeconds": {},
                "gameSeconds": {}, "matchMinutes": {}, "closeServerDelaySeconds": 20}})",
                                   enrollmentSeconds, preparationSeconds, gameSeconds, matchMinutes)));
        host = &Add("Host", "tournament-host", service->Key());
        host->Until("Loaded scene: TournamentMenu #####", 30);
    }

    DriverProcess& Add(const std::string& name, const std::string& build, const std::string& key = "",
                       const std::vector<std::string>& options = {}) {
        const std::string address = service->Address();
        std::filesystem::create_directories(party.DataDir(name));
        EXPECT_TRUE(
            Files::Replace(party.DataDir(name) / "web-services.json",
                           fmt::format(R"({{"tournamentApi": {{"Prod": "{0}"}}, "rejoinDatabase": {{"Prod": "{0}"}},
                            "apiKeys": {{"Prod": "{1}"}}, "webClock": "{0}"}})",
                                       address, key)));
        std::vector<std::string> arguments{"--build", build, "--tournament-timetable", timetable.string()};
        arguments.insert(arguments.end(), options.begin(), options.end());
        return party.Add(name, arguments);
    }

    /// A practice archer, who enrols by himself.
    DriverProcess& AddBot(int number) {
        const std::string name = "Bot" + std::to_string(number);
        std::filesystem::create_directories(party.DataDir(name));
        EXPECT_TRUE(Files::Replace(party.DataDir(name) / "preferences.txt",
                                   "quiverfall preferences 1\nint\tDefaultServer\t4\n"));
        return Add(name, "tournament-bot", "", {"-botname", std::to_string(number)});
    }

    DriverProcess& AddPlayer(const std::string& name) {
        DriverProcess& player = Add(name, "tournament");
        player.GoToMainMenu();
        return player;
    }

    /// Through the tournament's board and its disclaimer.
    void Enter(DriverProcess& player) {
        player.Click("Join");
        player.Click("Agreement");
        player.Click("Continue");
    }

    bool StepUntilLogged(DriverProcess& player, const std::string& text, float seconds) {
        const int before = player.Logged(text);
        return party.StepUntil([&] { return player.Logged(text) > before; }, seconds);
    }

    static std::string RoomOf(Client& player) {
        const Json room = player.Do("room");
        return room.contains("name") && room["name"].is_string() ? room["name"].get<std::string>() : "";
    }

    /// This process's player, in the main menu on the party's clock.
    void LaunchHere(const std::string& name) {
        Launch({"--build", "tournament", "--server", party.server.Address(), "--name", name, "--date",
                party.clock.ToIso(), "--tournament-timetable", timetable.string()});
        const std::string address = service->Address();
        TournamentWebSettings::Use({.tournamentApi = {address, address, address},
                                    .rejoinDatabase = {address, address, address},
                                    .webClock = address});
        GoToMainMenu();
        party.Include(*this);
    }

    TemporaryFolder serviceFolder;
    std::optional<TournamentServiceProcess> service;
    TemporaryFolder files;
    std::filesystem::path timetable = files.Path() / "timetable.json";
    Party party;
    DriverProcess* host = nullptr;
};

TEST_F(TournamentWayInTest, ALatecomerIsSentAwayAndAPlayerWhoseGameDiedGoesBackIntoHisMatch) {
    OpenHall();
    DriverProcess& robin = AddPlayer("Robin");
    DriverProcess& marian = AddPlayer("Marian");
    LaunchHere("Tuck");
    ASSERT_TRUE(party.StepUntil([&] { return robin.HasButton("Join") && marian.HasButton("Join"); }, 40));
    EXPECT_TRUE(robin.Shows("Joining ends in"));
    for (DriverProcess* player : {&robin, &marian}) {
        Enter(*player);
    }
    ASSERT_TRUE(party.StepUntil([&] { return robin.Shows("You are enrolled") && marian.Shows("You are enrolled"); }));
    // Marian's enrolment reaches Robin's count a moment after his own.
    EXPECT_TRUE(party.StepUntil([&] { return robin.Shows(": 2"); }, 10));

    // Tuck presses in the last moments of enrolment, and his game hangs before his join arrives: by then the host's
    // enrolment is over.
    const auto left = [] { return TournamentTimeController::GetTimeToEnrollmentEnd(); };
    ASSERT_TRUE(party.StepUntil([&] { return left() < std::chrono::seconds(5); }, 70));
    Click("Join");
    Click("Agreement");
    // The clock moves in steps of up to a second when it hears the web clock again.
    ASSERT_TRUE(party.StepUntil([&] { return left() < std::chrono::seconds(2); }, 5));
    Click("Continue");
    party.Exclude(*this);
    ASSERT_TRUE(party.StepUntil([&] { return host->Logged("set tournament state: WaitingForRound") > 0; }, 5));
    party.Include(*this);
    ASSERT_TRUE(party.StepUntil([&] { return Logged("Loaded scene: TournamentMenu") > 0; }, 20));
    ASSERT_TRUE(party.StepUntil([&] { return Shows("The game ended while you were disconnected."); }, 20));
    EXPECT_FALSE(Network::IsConnected());

    // The final of two starts by itself; Robin's game dies in it.
    ASSERT_TRUE(party.StepUntil([&] { return RoomOf(robin) != "Tournament" && !RoomOf(robin).empty(); }, 40));
    const std::string match = RoomOf(robin);
    ASSERT_TRUE(party.StepUntil([&] { return RoomOf(marian) == match; }, 20));
    party.Step(3);
    robin.Kill();
    // In real time, as long as the server takes to notice that he is gone and free his place.
    party.pace = 1;
    party.Step(9);
    party.pace = 0;

    // Started again, his menu offers the way back, which leads through the hall into the same match.
    DriverProcess& again = AddPlayer("Robin");
    ASSERT_TRUE(party.StepUntil([&] { return again.HasButton("Rejoin"); }, 30));
    EXPECT_TRUE(again.Shows("The tournament is under way"));
    again.Click("Rejoin");
    ASSERT_TRUE(party.StepUntil([&] { return RoomOf(again) == match; }, 30));
    EXPECT_GE(again.Logged("Loaded scene: TournamentMenu"), 1) << "by way of the hall";
}

TEST_F(TournamentWayInTest, APlayerInAWaveMatchComesInThroughThePortalAndANewcomerSeesTheFinalists) {
    // The portal shows while more than two minutes of enrolment remain. The game window leaves the final's minute
    // room for its start and its result.
    OpenHall(150, 5, 120);
    DriverProcess& robin = AddPlayer("Robin");
    robin.EnterMatch();
    robin.Click("Start");
    robin.Until("##### Wave 1 ");
    DriverProcess& marian = AddPlayer("Marian");

    ASSERT_TRUE(party.StepUntil([&] { return robin.Shows("Shoot to join") && marian.HasButton("Join"); }, 40));
    party.Step(2);
    const std::vector<FoundObject> swirl = robin.Find("JoinTournamentPortalAnimator");
    ASSERT_EQ(swirl.size(), 1u);
    robin.Shoot(swirl[0].position);
    ASSERT_TRUE(party.StepUntil([&] { return robin.Shows("Are you sure you want to join the tournament?"); }, 5));
    robin.Click("Yes");
    Enter(marian);
    ASSERT_TRUE(
        party.StepUntil([&] { return robin.Shows("You are enrolled") && marian.Shows("You are enrolled"); }, 40));
    EXPECT_EQ(robin.Logged("Loaded scene: MainMenu #####"), 2) << "out of the match by way of the main menu";
    EXPECT_TRUE(party.StepUntil([&] { return robin.Shows(": 2"); }, 10)) << "both are counted";
    // Each has carried his persistent id into the hall.
    std::vector<std::string> ids;
    ASSERT_TRUE(party.StepUntil(
        [&] {
            ids.clear();
            const Json room = host->Do("room");
            for (const Json& player : room["players"]) {
                if (player["actor"] != 1 && player["properties"].contains("PersistentID")) { // not the host
                    ids.push_back(player["properties"]["PersistentID"].get<std::string>());
                }
            }
            return ids.size() == 2;
        },
        10));

    // The two play their final; the host reports the finish a little after it.
    ASSERT_TRUE(party.StepUntil([&] { return host->Logged("set tournament state: End") > 0; }, 240));
    ASSERT_TRUE(
        party.StepUntil([&] { return host->Logged("Shutdown virtual machine request response received") > 0; }, 40));

    // A player who opens his menu now finds them on the board of the best archers, gold and silver.
    DriverProcess& will = AddPlayer("Will");
    ASSERT_TRUE(party.StepUntil([&] { return will.Shows(ids[0]) && will.Shows(ids[1]); }, 20))
        << TournamentServiceProcess::Show(serviceFolder.Path());
    const std::vector<FoundObject> images = will.Find("Image");
    for (const char* medal : {"/Gold/", "/Silver/"}) {
        EXPECT_EQ(std::ranges::count_if(images,
                                        [medal](const FoundObject& image) {
                                            return image.path.find("Best archers/") != std::string::npos &&
                                                   image.path.find(medal) != std::string::npos;
                                        }),
                  1)
            << medal;
    }
}

TEST_F(TournamentWayInTest, AParticipantWhoLostHisSemifinalAndComesBackIsSentAwayWithTheNotice) {
    // Six make two semifinals of three, of whom two go on. The preparation before the final is long enough for a
    // loser to leave the hall and try the way back, which his menu offers until the final's players are posted.
    // A practice archer's count of hits starts up to five below nought, so the semifinals last long enough for those
    // who shoot to make that up, which in one minute they did not always do.
    OpenHall(60, 40, 240, 3);
    DriverProcess& robin = AddPlayer("Robin");
    DriverProcess& marian = AddPlayer("Marian");
    std::vector<DriverProcess*> others{&marian};
    // The practice archers look for the hall once, as they start.
    ASSERT_TRUE(party.StepUntil([&] { return RoomOf(*host) == "Tournament"; }, 30));
    for (int number = 1; number <= 4; ++number) {
        others.push_back(&AddBot(number));
    }
    ASSERT_TRUE(party.StepUntil([&] { return robin.HasButton("Join") && marian.HasButton("Join"); }, 40));
    Enter(robin);
    Enter(marian);
    ASSERT_TRUE(party.StepUntil([&] { return host->Logged("Player connected, qualified count: 6") > 0; }, 50));

    // Everyone but Robin shoots in the semifinals, so he ends last of his three.
    ASSERT_TRUE(party.StepUntil(
        [&] {
            return std::ranges::all_of(others, [](DriverProcess* other) {
                const std::string room = RoomOf(*other);
                return !room.empty() && room != "Tournament";
            });
        },
        90));
    for (DriverProcess* other : others) {
        other->Do("autoplay on");
    }
    ASSERT_TRUE(party.StepUntil([&] { return RoomOf(robin) == "Tournament"; }, 240)) << "back in the hall";
    ASSERT_TRUE(party.StepUntil([&] { return host->Logged("player result: Robin") > 0; }, 20));
    party.Step(1);
    // He may have registered more than once while enrolment was open, each time afresh.
    EXPECT_GE(host->Logged("New Qualified player: Robin "), 1) << "qualified at enrolment";
    EXPECT_EQ(std::ranges::count_if(host->Log(),
                                    [](const std::string& line) {
                                        return line.find("New Qualified player: Robin ") != std::string::npos &&
                                               line.find("at stage: 1") == std::string::npos;
                                    }),
              0)
        << "and not again after his semifinal";

    // He leaves the hall, and his menu still offers the way back into the tournament under way.
    robin.Click("Quit");
    robin.Click("Yes");
    ASSERT_TRUE(party.StepUntil([&] { return robin.HasButton("Rejoin"); }, 25));
    const int halls = robin.Logged("Loaded scene: TournamentMenu #####");
    robin.Click("Rejoin");
    ASSERT_TRUE(party.StepUntil([&] { return robin.Logged("Loaded scene: TournamentMenu #####") > halls; }, 20));
    ASSERT_TRUE(party.StepUntil([&] { return robin.Shows("The game ended while you were disconnected."); }, 20));
    EXPECT_TRUE(RoomOf(robin).empty()) << "sent away";
}

} // namespace
} // namespace Halvesk
