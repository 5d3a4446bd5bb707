#include "backends/enet/EnetConnection.h"
#include "platform/storage/Files.h"
#include "platform/system/DateTime.h"
#include "platform/system/Strings.h"
#include "support/Party.h"
#include "support/TournamentServiceProcess.h"
#include "support/WireClient.h"

#include <fmt/format.h>

#include <chrono>
#include <map>
#include <set>
#include <sstream>

namespace Halvesk {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int BotCount = 4;
constexpr int ParticipantCount = BotCount + 2;
constexpr const char* TournamentId = "party-eu";
/// The tournament service's clock runs ahead of every machine's own calendar by this much.
constexpr std::int64_t ServiceAhead = 8;
constexpr int CloseServerDelay = 10;

/// A whole tournament on loopback: the tournament service, the room server, the automated host, two players who come
/// in through their main menus and practice bots, one process each, on a timetable of a few minutes.
class TournamentTest : public testing::Test {
protected:
    TournamentTest() {
        const std::int64_t now = party.clock.ToUnixSeconds();
        TournamentServiceProcess::Schedule(serviceFolder.Path(), "eu", now + ServiceAhead + 20, TournamentId);
        service.emplace(serviceFolder.Path(), now + ServiceAhead);
        party.FollowClock([this](const DateTime& clock) {
            if (service) {
                service->SetClock(clock.ToUnixSeconds() + ServiceAhead);
            }
        });
        EXPECT_TRUE(Files::Replace(timetable, fmt::format(R"({{"enrollmentSeconds": 45, "firstPreparationSeconds": 10,
            "preparationSeconds": 20, "gameSeconds": 120, "matchMinutes": 1, "closeServerDelaySeconds": {}}})",
                                                          CloseServerDelay)));
    }

    /// The host's addresses and key, and every participant's saved region, in their data folders. The host and the
    /// bots speak TOURNAMENT_SHOTS_LANGUAGE, English by default; the players, whose screens the test reads, English.
    void Prepare(const std::string& name, bool isHost, bool isBot) {
        const std::filesystem::path folder = party.DataDir(name);
        std::filesystem::create_directories(folder);
        const std::string address = service->Address();
        EXPECT_TRUE(
            Files::Replace(folder / "web-services.json",
                           fmt::format(R"({{"tournamentApi": {{"Prod": "{0}"}}, "rejoinDatabase": {{"Prod": "{0}"}},
                            "apiKeys": {{"Prod": "{1}"}}, "webClock": "{0}"}})",
                                       address, isHost ? service->Key() : "")));
        // A language of his own only for one who has played before: the first start takes the machine's.
        const char* language = std::getenv("TOURNAMENT_SHOTS_LANGUAGE");
        EXPECT_TRUE(Files::Replace(folder / "preferences.txt",
                                   "quiverfall preferences 1\nint\tDefaultServer\t4\n" +
                                       ((isHost || isBot) && language
                                            ? fmt::format("text\tfirstTime\tfalse\ntext\tLanguage\t{}\n", language)
                                            : "")));
    }

    DriverProcess& AddHost() {
        Prepare("Host", true, false);
        return party.Add("Host", {"--build", "tournament-host", "--tournament-timetable", timetable.string()});
    }

    DriverProcess& AddBot(int number) {
        const std::string name = "Bot" + std::to_string(number);
        Prepare(name, false, true);
        return party.Add(name, {"--build", "tournament-bot", "-botname", std::to_string(number),
                                "--tournament-timetable", timetable.string()});
    }

    /// In the main menu of a tournament build.
    DriverProcess& AddPlayer(const std::string& name) {
        Prepare(name, false, false);
        DriverProcess& player =
            party.Add(name, {"--build", "tournament", "--tournament-timetable", timetable.string()});
        player.GoToMainMenu();
        return player;
    }

    static void Picture(Client& client, const std::string& name, const std::string& from = "") {
        if (const char* shots = std::getenv("TOURNAMENT_SHOTS")) {
            client.Do("screenshot " + std::string(shots) + "-" + name + ".png" + (from.empty() ? "" : " " + from));
        }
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
    static std::vector<std::string> Standings(Client& client, const std::string& board = "Standings/Board") {
        std::vector<std::string> rows;
        const std::vector<std::string> texts = client.Do("texts " + board)["texts"];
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

    /// How far each of the host's clock synchronisations moved its reading, in whole seconds, in order.
    static std::vector<std::int64_t> ClockSteps(const Client& host) {
        const auto readingAfter = [](const std::string& line, const std::string& label) -> std::optional<DateTime> {
            const std::size_t at = line.find(label);
            if (at == std::string::npos || line.size() < at + label.size() + 19) {
                return std::nullopt;
            }
            std::string iso = line.substr(at + label.size(), 19) + "Z"; // "2027-04-10 09:00:00", the fraction left out
            iso[10] = 'T';
            return DateTime::ParseIso(iso);
        };
        std::vector<std::int64_t> steps;
        for (const std::string& line : host.Log()) {
            const std::optional<DateTime> from = readingAfter(line, "Synchronized time from: ");
            const std::optional<DateTime> to = readingAfter(line, "to: ");
            if (from && to) {
                steps.push_back(to->ToUnixSeconds() - from->ToUnixSeconds());
            }
        }
        return steps;
    }

    /// The ids of the service's qualified list of that many players.
    static std::set<std::string> QualifiedList(const std::string& shown, std::size_t count) {
        const std::string label = std::to_string(count) + " players: ";
        const std::size_t at = shown.find(label);
        if (at == std::string::npos) {
            return {};
        }
        std::istringstream line(shown.substr(at + label.size(), shown.find('\n', at) - at - label.size()));
        std::set<std::string> ids;
        for (std::string id; line >> id;) {
            ids.insert(id);
        }
        return ids;
    }

    /// The persistent id of every participant in the host's room, by nickname.
    static std::map<std::string, std::string> PersistentIds(Client& host) {
        std::map<std::string, std::string> ids;
        const Json room = host.Do("room");
        for (const Json& player : room["players"]) {
            if (player["actor"] != 1) { // the host
                const Json& id = player["properties"]["PersistentID"];
                ids[player["nickname"].get<std::string>()] = id.is_string() ? id.get<std::string>() : "";
            }
        }
        return ids;
    }

    Party party;
    TemporaryFolder serviceFolder;
    std::optional<TournamentServiceProcess> service;
    std::filesystem::path timetable = serviceFolder.Path() / "timetable.json";
    std::vector<DriverProcess*> bots;
    std::vector<DriverProcess*> players;
};

TEST_F(TournamentTest, PlayersFromTheMainMenuAndBotsPlayTwoSemifinalsAndAFinalThatTheHostReportsAfterItsDelay) {
    DriverProcess& host = AddHost();
    ASSERT_TRUE(party.StepUntil([&] { return RoomOf(host) == "Tournament"; }, 30)) << "the host opens the hall";
    EXPECT_TRUE(host.Do("room")["isMaster"].get<bool>());
    for (int number = 1; number <= BotCount; ++number) {
        bots.push_back(&AddBot(number));
    }

    // Two players wait in their main menus for the enrolment, and enter through the tournament's window.
    for (const char* name : {"Robin", "Marian"}) {
        players.push_back(&AddPlayer(name));
    }
    DriverProcess& robin = *players[0];
    ASSERT_TRUE(party.StepUntil(
        [&] { return std::ranges::all_of(players, [](DriverProcess* player) { return player->HasButton("Join"); }); },
        40));
    EXPECT_TRUE(robin.Shows("Joining ends in"));
    const Vector3 window = robin.Find("BeforeEnrollmentTournamentController").at(0).position;
    Picture(robin, "player-window",
            fmt::format("{} {} {} {} {} {}", window.x / 2, window.y, window.z / 2, window.x, window.y, window.z));
    for (DriverProcess* player : players) {
        player->Click("Join");
        player->Click("Agreement");
        player->Click("Continue");
    }
    ASSERT_TRUE(party.StepUntil(
        [&] {
            return std::ranges::all_of(players,
                                       [](DriverProcess* player) { return player->Shows("You are enrolled"); });
        },
        30));
    ASSERT_TRUE(party.StepUntil(
        [&] { return host.Logged("Player connected, qualified count: " + std::to_string(ParticipantCount)) == 1; },
        40));
    party.Step(1);
    for (DriverProcess* player : players) {
        EXPECT_TRUE(player->Shows("Players online: " + std::to_string(ParticipantCount)));
        EXPECT_TRUE(player->Shows("Enrollment ends in: 0:")) << "under a minute left";
    }
    Picture(robin, "player-hall");
    Picture(host, "host-hall");

    // Every participant carries his persistent id: a bot's, or the one that a player's main menu gave him.
    const std::map<std::string, std::string> ids = PersistentIds(host);
    ASSERT_EQ(ids.size(), ParticipantCount);
    for (const auto& [nickname, id] : ids) {
        EXPECT_THAT(id, testing::StartsWith(nickname == "Robin" || nickname == "Marian" ? "Oculus" : "Bot"))
            << nickname;
    }
    const auto nicknameOf = [&ids](const std::string& id) {
        const auto found = std::ranges::find(ids, id, [](const auto& entry) { return entry.second; });
        return found == ids.end() ? "" : found->first;
    };
    std::vector<DriverProcess*> participants = players;
    participants.insert(participants.end(), bots.begin(), bots.end());
    std::map<DriverProcess*, std::string> nicknames{{players[0], "Robin"}, {players[1], "Marian"}};
    for (int number = 1; number <= BotCount; ++number) {
        nicknames[bots[number - 1]] = "Practice archer " + std::to_string(number);
        EXPECT_TRUE(ids.contains(nicknames[bots[number - 1]]));
    }

    // A player who is not the host sends the others to a match and away, and files a final of his own: nothing moves.
    WireClient impostor(OpenEnetConnection(*ServerAddress::Parse(party.server.Address())), "0.1.0-tournament", "eu");
    impostor.Send(Wire::EnterRoom{.mayJoin = true, .name = "Tournament", .player = {0, "Impostor", {}}});
    ASSERT_TRUE(party.StepUntil([&] { return host.Do("room")["players"].size() == ParticipantCount + 2; }, 10));
    const auto viewOf = [&host](const std::string& component) { return host.Find(component).at(0).viewId; };
    const std::vector<std::string> forgedIds{ids.at("Robin"), ids.at("Marian")};
    CallFrom(impostor, viewOf("TournamentMatchesCreator"), "RPCCreateOrJoinMatch", std::string("Elsewhere1"), forgedIds,
             std::vector<std::string>{"a", "b"}, std::vector{true, true}, true);
    CallFrom(impostor, viewOf("TournamentRejoin"), "RPCKickOutOfLobby");
    CallFrom(impostor, viewOf("TournamentResultsController"), "RPCAddMatchResult", forgedIds, std::vector{9, 0},
             std::vector{0, 9}, std::vector{1, 0}, std::vector{true, true});
    party.Step(3);
    for (DriverProcess* participant : participants) {
        EXPECT_EQ(RoomOf(*participant), "Tournament");
    }
    EXPECT_EQ(host.Logged("set tournament state: End"), 0);
    impostor.Close();

    // After enrolment the semifinals start by themselves, a room for each group of three.
    ASSERT_TRUE(party.StepUntil(
        [&] {
            return std::ranges::all_of(participants, [](DriverProcess* participant) {
                const std::string room = RoomOf(*participant);
                return !room.empty() && room != "Tournament";
            });
        },
        90))
        << Tail(host) << "\n--- a bot ---\n"
        << Tail(*bots[0]);
    std::map<std::string, int> semifinals;
    for (DriverProcess* participant : participants) {
        ++semifinals[RoomOf(*participant)];
        participant->Do("autoplay on");
    }
    EXPECT_THAT(semifinals, testing::ElementsAre(testing::Pair(testing::_, 3), testing::Pair(testing::_, 3)));
    EXPECT_EQ(host.Logged("Content of group:"), 2);
    Picture(host, "host-groups");
    const std::vector<std::string> hostsGroups = host.Do("texts Host/AfterHosting")["texts"];
    for (const char* heading : {"Tournament Group 0", "Tournament Group 1"}) {
        EXPECT_THAT(hostsGroups, testing::Contains(heading)) << "the host's window shows the groups";
    }
    for (const auto& [nickname, id] : ids) {
        EXPECT_THAT(hostsGroups, testing::Contains(nickname)) << id;
    }
    ASSERT_TRUE(party.StepUntil([&] { return host.Logged("Saved 6 qualified players") == 1; }, 10));
    std::set<std::string> everyone;
    std::ranges::transform(ids, std::inserter(everyone, everyone.end()),
                           [](const auto& entry) { return entry.second; });
    EXPECT_EQ(QualifiedList(TournamentServiceProcess::Show(serviceFolder.Path()), ParticipantCount), everyone);

    // The host took the service's clock over its own. While the service is down, the host's own calendar stands in
    // and its tick carries the rounds on.
    const std::vector<std::int64_t> stepsBefore = ClockSteps(host);
    ASSERT_FALSE(stepsBefore.empty());
    for (const std::int64_t step : stepsBefore) {
        EXPECT_NEAR(step, ServiceAhead, 1) << "the host follows the service's date";
    }
    const int port = service->Port();
    std::string serviceOutput;
    EXPECT_EQ(service->Stop(serviceOutput), 0);
    EXPECT_THAT(serviceOutput, Not(HasSubstr(service->Key()))) << "the service logs no key";
    service.reset();
    ASSERT_TRUE(party.StepUntil([&] { return ClockSteps(host).size() > stepsBefore.size(); }, 130));
    EXPECT_NEAR(ClockSteps(host).back(), -ServiceAhead, 1) << "back to the host's own calendar";
    party.Step(2);
    service.emplace(serviceFolder.Path(), party.clock.ToUnixSeconds() + ServiceAhead, port);
    const std::size_t stepsWhileDown = ClockSteps(host).size();

    // Everyone comes back with the results, and the four who qualified play the final.
    ASSERT_TRUE(party.StepUntil([&] { return host.Logged("Saved 4 qualified players") == 1; }, 200)) << Tail(host);
    const std::set<std::string> finalists =
        QualifiedList(TournamentServiceProcess::Show(serviceFolder.Path()), ParticipantCount - 2);
    EXPECT_EQ(finalists.size(), 4u);
    std::set<std::string> inTheFinal;
    ASSERT_TRUE(party.StepUntil(
        [&] {
            std::set<std::string> rooms;
            inTheFinal.clear();
            for (DriverProcess* participant : participants) {
                const std::string room = RoomOf(*participant);
                if (!room.empty() && room != "Tournament") {
                    rooms.insert(room);
                    inTheFinal.insert(nicknames.at(participant));
                }
            }
            return rooms.size() == 1 && inTheFinal.size() == finalists.size();
        },
        30));
    for (const std::string& id : finalists) {
        EXPECT_TRUE(inTheFinal.contains(nicknameOf(id))) << id;
    }

    // The finish goes to the service with the key, once the host's delay has passed.
    ASSERT_TRUE(party.StepUntil([&] { return host.Logged("Waiting to close server") == 1; }, 150)) << Tail(host);
    EXPECT_EQ(host.Logged("set tournament state: End"), 1);
    party.Step(CloseServerDelay - 3);
    EXPECT_THAT(TournamentServiceProcess::Show(serviceFolder.Path()), HasSubstr("  not finished"));
    ASSERT_TRUE(
        party.StepUntil([&] { return host.Logged("Shutdown virtual machine request response received") == 1; }, 10));
    const std::string stored = TournamentServiceProcess::Show(serviceFolder.Path());
    EXPECT_THAT(stored, HasSubstr(std::string(TournamentId) + "  eu  "));
    EXPECT_THAT(stored, HasSubstr("  finished "));
    EXPECT_THAT(stored, HasSubstr("6 players:"));
    EXPECT_THAT(stored, HasSubstr("4 players:"));
    ASSERT_GT(ClockSteps(host).size(), stepsWhileDown);
    EXPECT_NEAR(ClockSteps(host).back(), ServiceAhead, 1) << "the service's clock again once it is back";

    // Every participant's standings are the same, the finalists first with their medals.
    ASSERT_TRUE(party.StepUntil(
        [&] {
            return std::ranges::all_of(participants,
                                       [](DriverProcess* participant) { return RoomOf(*participant) == "Tournament"; });
        },
        30));
    party.Step(2);
    Picture(host, "host-end");
    Picture(*bots[0], "bot-end");
    Picture(*bots[0], "bot-standings", "0 3.4 0 -5.6 3.3 2.2");
    Picture(robin, "player-standings", "0 3.4 0 -5.6 3.3 2.2");
    const std::vector<std::string> standings = Standings(host);
    ASSERT_EQ(standings.size(), ParticipantCount) << testing::PrintToString(standings);
    for (std::size_t place = 0; place < finalists.size(); ++place) {
        EXPECT_TRUE(std::ranges::any_of(finalists, [&](const std::string& id) {
            return standings[place].find(nicknameOf(id)) != std::string::npos;
        })) << standings[place];
    }
    std::vector<Client*> everyClient{&host};
    everyClient.insert(everyClient.end(), participants.begin(), participants.end());
    for (Client* participant : everyClient) {
        EXPECT_EQ(Standings(*participant), standings);
        for (const char* medal : {"Gold", "Silver", "Bronze"}) {
            EXPECT_EQ(Medals(*participant, medal), 1) << medal;
        }
        EXPECT_THAT(Errors(*participant), testing::IsEmpty());
    }

    // Each player's game has written his result to the store's board of tournaments, which his hall shows: his
    // stage and his kills and deaths over the whole tournament, as the standings count them. A board is read when
    // the hall opens and again once his own result is written, so it also shows whoever wrote before that; between
    // them the two boards show both.
    const auto cellsOf = [](const std::string& row) {
        std::vector<std::string> cells = Split(row, ' ');
        std::erase(cells, "");
        return cells;
    };
    const auto inStandings = [&](const std::string& name) {
        const auto row = std::ranges::find_if(
            standings, [&name](const std::string& line) { return line.find(" " + name + " ") != std::string::npos; });
        return row == standings.end() ? std::vector<std::string>{} : cellsOf(*row);
    };
    std::set<std::string> shown;
    for (DriverProcess* player : players) {
        const std::string own = nicknames.at(player);
        const auto showsOwnRow = [&] {
            return std::ranges::any_of(Standings(*player, "TournamentResults/Board"), [&](const std::string& row) {
                return row.find(" " + own + " ") != std::string::npos;
            });
        };
        // The board's link to the room server runs in real time, whatever the clocks of the games do.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!showsOwnRow() && std::chrono::steady_clock::now() < deadline) {
            party.Step(0.25f);
        }
        ASSERT_TRUE(showsOwnRow()) << Tail(*player);
        EXPECT_EQ(player->Logged("Wrote the tournament's result"), 1);
        Picture(*player, "player-results", "0 3.4 0 5.6 3.3 2.2");
        const std::vector<std::string> rows = Standings(*player, "TournamentResults/Board");
        EXPECT_LE(rows.size(), 2u) << testing::PrintToString(rows);
        for (const std::string& row : rows) {
            const std::vector<std::string> cells = cellsOf(row); // rank, name, stage, kills, deaths
            ASSERT_EQ(cells.size(), 5u) << row;
            const std::vector<std::string> standing = inStandings(cells[1]);
            ASSERT_EQ(standing.size(), 7u) << row << " is nobody of " << testing::PrintToString(standings);
            EXPECT_EQ(cells[2], standing[2]) << row;
            EXPECT_EQ(cells[3], standing[5]) << row;
            EXPECT_EQ(cells[4], standing[6]) << row;
            shown.insert(cells[1]);
        }
    }
    EXPECT_THAT(shown, testing::UnorderedElementsAre("Robin", "Marian"));
}

} // namespace
} // namespace Halvesk
