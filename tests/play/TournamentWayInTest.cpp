#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/system/DateTime.h"
#include "pvp/tournament/entry/BeforeEnrollmentTournamentController.h"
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
        EXPECT_TRUE(Files::Replace(timetable, R"({"enrollmentSeconds": 60, "firstPreparationSeconds": 5,
            "preparationSeconds": 5, "gameSeconds": 70, "matchMinutes": 1, "closeServerDelaySeconds": 20})"));
        host = &Add("Host", "tournament-host", service->Key());
        host->Until("Loaded scene: TournamentMenu #####", 30);
    }

    DriverProcess& Add(const std::string& name, const std::string& build, const std::string& key = "") {
        const std::string address = service->Address();
        std::filesystem::create_directories(party.DataDir(name));
        EXPECT_TRUE(
            Files::Replace(party.DataDir(name) / "web-services.json",
                           fmt::format(R"({{"tournamentApi": {{"Prod": "{0}"}}, "rejoinDatabase": {{"Prod": "{0}"}},
                            "apiKeys": {{"Prod": "{1}"}}, "webClock": "{0}"}})",
                                       address, key)));
        return party.Add(name, {"--build", build, "--tournament-timetable", timetable.string()});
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
    DriverProcess& robin = AddPlayer("Robin");
    DriverProcess& marian = AddPlayer("Marian");
    LaunchHere("Tuck");
    ASSERT_TRUE(party.StepUntil([&] { return robin.HasButton("Join") && marian.HasButton("Join"); }, 40));
    EXPECT_TRUE(robin.Shows("Joining ends in"));
    for (DriverProcess* player : {&robin, &marian}) {
        Enter(*player);
    }
    ASSERT_TRUE(party.StepUntil([&] { return robin.Shows("You are enrolled") && marian.Shows("You are enrolled"); }));
    EXPECT_TRUE(robin.Shows(": 2"));

    // Tuck pressed too late: by the time his join arrives, the host's enrolment is over.
    ASSERT_TRUE(party.StepUntil([&] { return Shows("No tournament is planned"); }, 70));
    ASSERT_TRUE(party.StepUntil([&] { return host->Logged("set tournament state: WaitingForRound") > 0; }, 5));
    Scenes::Find<BeforeEnrollmentTournamentController>()->ReactOnJoinButtonPressed();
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

} // namespace
} // namespace Halvesk
