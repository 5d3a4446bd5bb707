#include "backends/enet/EnetConnection.h"
#include "platform/storage/Files.h"
#include "support/Party.h"
#include "support/TournamentServiceProcess.h"
#include "support/WireClient.h"

#include <fmt/format.h>

#include <set>

namespace Halvesk {
namespace {

using testing::HasSubstr;

constexpr int BotCount = 6;
constexpr const char* TournamentId = "party-eu";

/// A whole tournament on loopback: the tournament service, the room server, the automated host and its practice
/// bots, one process each, on a timetable of a few minutes.
class TournamentTest : public testing::Test {
protected:
    TournamentTest() {
        const std::int64_t now = party.clock.ToUnixSeconds();
        TournamentServiceProcess::Schedule(serviceFolder.Path(), "eu", now + 20, TournamentId);
        service.emplace(serviceFolder.Path(), now);
        party.FollowClock([this](const DateTime& clock) { service->SetClock(clock.ToUnixSeconds()); });
        EXPECT_TRUE(Files::Replace(timetable,
                                   R"({"enrollmentSeconds": 45, "firstPreparationSeconds": 10, "preparationSeconds": 20,
                                       "gameSeconds": 120, "matchMinutes": 1, "closeServerDelaySeconds": 10})"));
    }

    /// The host's addresses and key, and every bot's saved region, in their data folders.
    void Prepare(const std::string& name, bool isHost) {
        const std::filesystem::path folder = party.DataDir(name);
        std::filesystem::create_directories(folder);
        const std::string address = service->Address();
        EXPECT_TRUE(
            Files::Replace(folder / "web-services.json",
                           fmt::format(R"({{"tournamentApi": {{"Prod": "{0}"}}, "rejoinDatabase": {{"Prod": "{0}"}},
                            "apiKeys": {{"Prod": "{1}"}}, "webClock": "{0}"}})",
                                       address, isHost ? service->Key() : "")));
        EXPECT_TRUE(Files::Replace(folder / "preferences.txt", "quiverfall preferences 1\nint\tDefaultServer\t4\n"));
    }

    DriverProcess& AddHost() {
        Prepare("Host", true);
        return party.Add("Host", {"--build", "tournament-host", "--tournament-timetable", timetable.string()});
    }

    DriverProcess& AddBot(int number) {
        const std::string name = "Bot" + std::to_string(number);
        Prepare(name, false);
        return party.Add(name, {"--build", "tournament-bot", "-botname", std::to_string(number),
                                "--tournament-timetable", timetable.string()});
    }

    /// The end of a log, for a test that fails.
    static std::string Tail(const Client& client, std::size_t count = 80) {
        const std::vector<std::string>& log = client.Log();
        std::string tail;
        for (std::size_t i = log.size() > count ? log.size() - count : 0; i < log.size(); ++i) {
            tail += log[i] + "\n";
        }
        return tail;
    }

    static std::string RoomOf(Client& client) {
        const Json room = client.Do("room");
        return room["name"].is_string() ? room["name"].get<std::string>() : "";
    }

    /// The standings' rows from the top, each a line of its texts.
    static std::vector<std::string> Standings(Client& client) {
        std::vector<std::string> rows;
        const std::vector<std::string> texts = client.Do("texts Standings/Board")["texts"];
        for (const std::string& text : texts) {
            if (text.ends_with('.') && std::isdigit(static_cast<unsigned char>(text.front()))) {
                rows.emplace_back();
            }
            if (!rows.empty()) {
                rows.back() += (rows.back().empty() ? "" : " ") + text;
            }
        }
        return rows;
    }

    /// How many medals of that kind the standings show.
    static int Medals(Client& client, const std::string& kind) {
        return static_cast<int>(std::ranges::count_if(client.Find("Image"), [&kind](const FoundObject& image) {
            return image.path.starts_with("Standings/") && image.path.find("/" + kind + "/") != std::string::npos;
        }));
    }

    /// What a participant logged as an error, but for the haptic suit's traces of a development build.
    static std::vector<std::string> Errors(const Client& client) {
        std::vector<std::string> errors;
        std::ranges::copy_if(client.Errors(), std::back_inserter(errors), [](const std::string& error) {
            return !(error.starts_with("Play") || error.starts_with("Stop")) && !error.starts_with("Saved ");
        });
        return errors;
    }

    Party party;
    TemporaryFolder serviceFolder;
    std::optional<TournamentServiceProcess> service;
    std::filesystem::path timetable = serviceFolder.Path() / "timetable.json";
    std::vector<DriverProcess*> bots;
};

TEST_F(TournamentTest, TheHostRunsTwoSemifinalsAndAFinalOfItsBotsAndReportsTheFinish) {
    DriverProcess& host = AddHost();
    ASSERT_TRUE(party.StepUntil([&] { return RoomOf(host) == "Tournament"; }, 30)) << "the host opens the hall";
    EXPECT_TRUE(host.Do("room")["isMaster"].get<bool>());
    for (int number = 1; number <= BotCount; ++number) {
        bots.push_back(&AddBot(number));
    }
    ASSERT_TRUE(party.StepUntil(
        [&] { return host.Logged("Player connected, qualified count: " + std::to_string(BotCount)) == 1; }, 40));
    if (const char* shot = std::getenv("TOURNAMENT_SHOTS")) {
        host.Do("screenshot " + std::string(shot) + "-host-hall.png");
    }
    const Json room = host.Do("room");
    for (const Json& player : room["players"]) {
        if (player["actor"] != 1) { // the host
            EXPECT_THAT(player["properties"]["PersistentID"].get<std::string>(), testing::StartsWith("Bot"))
                << player["nickname"];
        }
    }

    // A player who is not the host sends the bots to a match and away, and files a final of his own: nothing moves.
    WireClient impostor(OpenEnetConnection(*ServerAddress::Parse(party.server.Address())), "0.1.0-tournament", "eu");
    impostor.Send(Wire::EnterRoom{.mayJoin = true, .name = "Tournament", .player = {0, "Impostor", {}}});
    ASSERT_TRUE(party.StepUntil([&] { return host.Do("room")["players"].size() == BotCount + 2; }, 10));
    const auto viewOf = [&host](const std::string& component) { return host.Find(component).at(0).viewId; };
    const std::vector<std::string> ids{"Bot1", "Bot2"};
    CallFrom(impostor, viewOf("TournamentMatchesCreator"), "RPCCreateOrJoinMatch", std::string("Elsewhere1"), ids,
             std::vector<std::string>{"a", "b"}, std::vector{true, true}, true);
    CallFrom(impostor, viewOf("TournamentRejoin"), "RPCKickOutOfLobby");
    CallFrom(impostor, viewOf("TournamentResultsController"), "RPCAddMatchResult", ids, std::vector{9, 0},
             std::vector{0, 9}, std::vector{1, 0}, std::vector{true, true});
    party.Step(3);
    for (DriverProcess* bot : bots) {
        EXPECT_EQ(RoomOf(*bot), "Tournament");
    }
    EXPECT_EQ(host.Logged("set tournament state: End"), 0);
    impostor.Close();

    // After enrolment the semifinals start by themselves, a room for each group.
    ASSERT_TRUE(party.StepUntil(
        [&] {
            return std::ranges::all_of(bots, [](DriverProcess* bot) {
                const std::string room = RoomOf(*bot);
                return !room.empty() && room != "Tournament";
            });
        },
        90))
        << Tail(host) << "\n--- a bot ---\n"
        << Tail(*bots[0]);
    std::set<std::string> semifinals;
    if (const char* shot = std::getenv("TOURNAMENT_SHOTS")) {
        host.Do("screenshot " + std::string(shot) + "-host-groups.png");
    }
    for (DriverProcess* bot : bots) {
        semifinals.insert(RoomOf(*bot));
        bot->Do("autoplay on");
    }
    EXPECT_EQ(semifinals.size(), 2u);
    EXPECT_EQ(host.Logged("Content of group:"), 2);
    const std::vector<std::string> hostsGroups = host.Do("texts Host/AfterHosting")["texts"];
    for (const char* heading : {"Tournament Group 0", "Tournament Group 1"}) {
        EXPECT_THAT(hostsGroups, testing::Contains(heading)) << "the host's window shows the groups";
    }

    // Everyone comes back with the result, and the four who qualified play the final.
    ASSERT_TRUE(party.StepUntil([&] { return host.Logged("Started next stage: 3") == 1; }, 200));
    ASSERT_TRUE(party.StepUntil([&] { return host.Logged("set tournament state: End") == 1; }, 150));
    ASSERT_TRUE(
        party.StepUntil([&] { return host.Logged("Shutdown virtual machine request response received") == 1; }, 30));
    const std::string stored = TournamentServiceProcess::Show(serviceFolder.Path());
    EXPECT_THAT(stored, HasSubstr(std::string(TournamentId) + "  eu  "));
    EXPECT_THAT(stored, HasSubstr("  finished "));
    EXPECT_THAT(stored, HasSubstr("6 players:"));
    EXPECT_THAT(stored, HasSubstr("4 players:"));

    ASSERT_TRUE(party.StepUntil(
        [&] { return std::ranges::all_of(bots, [](DriverProcess* bot) { return RoomOf(*bot) == "Tournament"; }); },
        30));
    party.Step(2);
    if (const char* shot = std::getenv("TOURNAMENT_SHOTS")) {
        host.Do("screenshot " + std::string(shot) + "-host-end.png");
        bots[0]->Do("screenshot " + std::string(shot) + "-bot-end.png");
        bots[0]->Do("screenshot " + std::string(shot) + "-bot-standings.png 0 3.4 0 -5.6 3.3 2.2");
    }
    const std::vector<std::string> standings = Standings(host);
    EXPECT_EQ(standings.size(), BotCount) << testing::PrintToString(standings);
    for (Client* participant :
         std::initializer_list<Client*>{&host, bots[0], bots[1], bots[2], bots[3], bots[4], bots[5]}) {
        EXPECT_EQ(Standings(*participant), standings);
        for (const char* medal : {"Gold", "Silver", "Bronze"}) {
            EXPECT_EQ(Medals(*participant, medal), 1) << medal;
        }
        EXPECT_THAT(Errors(*participant), testing::IsEmpty());
    }
}

} // namespace
} // namespace Halvesk
