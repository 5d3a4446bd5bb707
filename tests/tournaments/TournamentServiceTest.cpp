/*
 * Tests the tournament service from outside: most cases fill a database with the `schedule`
 * command, start the built program on it and compare its HTTP answers. The fixture's request
 * helpers use the port and key that Start copies, so Start has to come first, while scheduling
 * works before it. A test clock stands still between calls of SetClock, which makes starts and
 * dates exact to the second. The TLS case starts the program itself and runs on the machine's
 * clock. The last two cases call the date and player list functions directly, without a process.
 */
#include "support/ChildProcess.h"
#include "support/TournamentServiceProcess.h"
#include "tournaments/ServiceClock.h"
#include "tournaments/TournamentApi.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <fstream>
#include <random>

namespace Halvesk {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// 2027-01-30 18:00:00 UTC, when most tournaments of these tests open their enrolment.
constexpr std::int64_t Opening = 1'801'332'000;
constexpr std::int64_t Hour = 3600;

struct Outcome {
    int code = 0;
    std::string output;
};

/// A folder of its own for each test, with the service's database and key file.
class TournamentServiceTest : public testing::Test {
protected:
    // The random number keeps tests that run at the same time out of each other's database.
    TournamentServiceTest()
        : folder(fs::temp_directory_path() / fmt::format("tournaments-{}", std::random_device()())) {
        fs::create_directories(folder);
    }
    ~TournamentServiceTest() override {
        // The service has to end before its folder goes. Left to the member's own destructor, it
        // would end only after the folder was removed.
        server.reset();
        fs::remove_all(folder);
    }

    /// Runs a command of the service to its end.
    Outcome Run(std::vector<std::string> arguments) {
        // Callers give only the subcommand and its options; the program's path goes in front.
        arguments.insert(arguments.begin(), ChildProcess::Built("quiverfall-tournaments"));
        ChildProcess process(arguments, {}, ChildProcess::Errors::WithOutput);
        Outcome outcome;
        while (const std::optional<std::string> line = process.ReadLine()) {
            outcome.output += *line + "\n";
        }
        outcome.code = process.Finish();
        return outcome;
    }

    void Schedule(const std::string& region, std::int64_t at, const std::string& id = "") {
        TournamentServiceProcess::Schedule(folder, region, at, id);
    }

    /// Starts the service with a test clock, set to `now`.
    void Start(std::int64_t now = Opening - Hour) {
        server = std::make_unique<TournamentServiceProcess>(folder, now);
        // Copied anew at each start, since a restarted service may listen on another port.
        port = server->Port();
        key = server->Key();
    }

    /// Stops the service with SIGTERM, and keeps what it printed.
    int Stop() {
        std::string printed;
        const int code = server->Stop(printed);
        // Appended, so that after a restart `output` holds the lines of both runs.
        output += printed;
        server.reset();
        return code;
    }

    void SetClock(std::int64_t now) { server->SetClock(now); }

    httplib::Client Client() const {
        // Each request gets a new client, so no connection is carried over from one request to the
        // next or across a restart.
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(5);
        return client;
    }

    httplib::Result Get(const std::string& target) const { return Client().Get(target); }

    // The body has to be "."; another one is answered with 400. The id is encoded because some
    // tests use ids with quotes and blanks.
    httplib::Result Finish(const std::string& id, const std::string& withKey) const {
        return Client().Put("/tournaments/" + httplib::detail::encode_query_param(id) + "/finish",
                            {{"x-api-key", withKey}}, ".", "");
    }

    // The players go out twice, as `rank` in the query and as the body, because the service
    // refuses a list in which the two differ.
    httplib::Result AddQualified(const std::string& prefix, const std::string& region, const std::string& id,
                                 const std::string& players, const std::string& withKey) const {
        return Client().Post(fmt::format("{}/addqualified?region={}&id={}&rank={}", prefix, region,
                                         httplib::detail::encode_query_param(id),
                                         httplib::detail::encode_query_param(players)),
                             {{"x-api-key", withKey}}, players, "application/json");
    }

    // The id is sent with its region behind a colon, such as "20270130T180000Z-eu:eu". The result
    // joins status and body, so a known tournament without a list reads "200 " with a blank at the
    // end.
    std::string Qualified(const std::string& prefix, const std::string& region, const std::string& id) const {
        const httplib::Result result = Get(fmt::format("{}/qualified?region={}&id={}", prefix, region,
                                                       httplib::detail::encode_query_param(id + ":" + region)));
        return result ? fmt::format("{} {}", result->status, result->body) : "no answer";
    }

    Json Coming() const {
        const httplib::Result result = Get("/tournaments/coming");
        // A failed request gives a null value, which differs from the empty object that stands for
        // no coming tournament.
        return result && result->status == 200 ? Json::parse(result->body) : Json();
    }

    std::string Database() const { return TournamentServiceProcess::Database(folder); }
    std::string KeyFile() const { return TournamentServiceProcess::KeyFile(folder); }

    fs::path folder;
    std::unique_ptr<TournamentServiceProcess> server;
    int port = 0;
    std::string key;
    std::string output;
};

// The finish and the key have to outlast a restart, so the test runs the service twice on one
// folder and then searches the log of both runs.
TEST_F(TournamentServiceTest, MakesAKeyThatOnlyItsOwnerReadsKeepsItAndNeverLogsIt) {
    Schedule("eu", Opening);
    Start();
    EXPECT_EQ(key.size(), 40u);
    EXPECT_EQ(key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"),
              std::string::npos);
    // The mask leaves the nine read, write and execute bits, which have to be 0600.
    EXPECT_EQ(fs::status(KeyFile()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    const std::string made = key;
    // The clock stands an hour before the start here, and the finish is accepted all the same.
    ASSERT_EQ(Finish("20270130T180000Z-eu", key)->status, 200);
    EXPECT_EQ(Stop(), 0) << "the service did not stop cleanly";
    EXPECT_NE(output.find("Stopped"), std::string::npos);

    // A second start reads the key and the database that the first left.
    Start();
    EXPECT_EQ(key, made);
    EXPECT_EQ(Coming(), Json::object()) << "the finish was lost";
    // Finishing a finished tournament again is answered with 200, not with an error.
    EXPECT_EQ(Finish("20270130T180000Z-eu", key)->status, 200);
    EXPECT_EQ(Stop(), 0);
    EXPECT_NE(output.find("PUT /tournaments/20270130T180000Z-eu/finish 200"), std::string::npos) << output;
    // The log names the path of the request, which the check above relies on, but must not contain
    // the header's value.
    EXPECT_EQ(output.find(made), std::string::npos) << "the key is in the log";
}

TEST_F(TournamentServiceTest, BothWritesNeedTheKeyOfTheKeyFile) {
    Schedule("eu", Opening);
    Start();
    const std::string id = "20270130T180000Z-eu";
    // The wrong keys are an empty one, the key without its first character, the key with one too
    // many, and one of the right length. The last shows that a matching length is not enough.
    for (const std::string& wrong : {std::string(), key.substr(1), key + "x", std::string(key.size(), 'A')}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(Finish(id, wrong)->status, 401);
        EXPECT_EQ(AddQualified("/prod", "eu", id, "Bot1", wrong)->status, 401);
    }
    // Here the header is missing altogether, where the loop's first case sends it empty.
    const httplib::Result withoutHeader = Client().Put("/tournaments/" + id + "/finish", ".", "text/plain");
    EXPECT_EQ(withoutHeader->status, 401);
    EXPECT_EQ(Qualified("/prod", "eu", id), "200 ") << "a refused list was saved";
    EXPECT_TRUE(Coming().contains("eu")) << "a refused finish was kept";

    // The same requests with the right key succeed, so the refusals above were due to the key and
    // to nothing else in them.
    EXPECT_EQ(AddQualified("/prod", "eu", id, "Bot1", key)->status, 200);
    EXPECT_EQ(Qualified("/prod", "eu", id), "200 Bot1");
    EXPECT_EQ(Finish(id, key)->status, 200);
    EXPECT_FALSE(Coming().contains("eu"));
}

TEST_F(TournamentServiceTest, ComingGivesEachRegionsNextUnfinishedTournamentInTheOrderEuUsAsiaAll) {
    // Scheduled out of order on purpose of the check: "all" comes first, and the later eu
    // tournament before the earlier one, so neither order of insertion nor luck gives the expected
    // answer.
    Schedule("all", Opening + 3 * Hour);
    Schedule("eu", Opening + Hour);
    Schedule("eu", Opening);
    Schedule("us", Opening + 2 * Hour);
    Start();
    const httplib::Result answer = Get("/tournaments/coming");
    EXPECT_EQ(answer->get_header_value("Content-Type"), "application/json");
    // Compared as text, because a parsed Json object sorts its keys and would hide the order. Asia
    // has no tournament and is left out. The us timestamp is 1801332000 + 2 * 3600 = 1801339200.
    EXPECT_EQ(answer->body, R"({"eu":{"id":"20270130T180000Z-eu","timestamp":1801332000,"region":"eu"},)"
                            R"("us":{"id":"20270130T200000Z-us","timestamp":1801339200,"region":"us"},)"
                            R"("all":{"id":"20270130T210000Z-all","timestamp":1801342800,"region":"all"}})");

    // A tournament stays coming while it is under way, until its host reports it finished.
    SetClock(Opening + 30 * 60);
    EXPECT_EQ(Coming()["eu"]["id"], "20270130T180000Z-eu");
    ASSERT_EQ(Finish("20270130T180000Z-eu", key)->status, 200);
    // With the one of 18:00 finished, eu moves on to the one of 19:00.
    EXPECT_EQ(Coming()["eu"]["id"], "20270130T190000Z-eu");
}

TEST_F(TournamentServiceTest, TheRejoinDatabaseAnswersUnderEveryPrefix) {
    Schedule("eu", Opening);
    Schedule("all", Opening + 2 * Hour);
    // One second before the start nothing is under way; at the very second of the start, set
    // below, the tournament is found.
    Start(Opening - 1);
    for (const std::string prefix : {"/prod", "/tournament-stage-qualified", "/dev"}) {
        SCOPED_TRACE(prefix);
        EXPECT_NE(Get(prefix + "/findtour?region=eu")->body.find("no Tournaments"), std::string::npos);
    }

    SetClock(Opening);
    for (const std::string prefix : {"/prod", "/tournament-stage-qualified", "/dev"}) {
        SCOPED_TRACE(prefix);
        const httplib::Result found = Get(prefix + "/findtour?region=eu");
        EXPECT_EQ(found->status, 200);
        EXPECT_EQ(found->body, "20270130T180000Z-eu");
        EXPECT_NE(Get(prefix + "/findtour?region=us")->body.find("no Tournaments"), std::string::npos);
        // The list differs with the prefix, "Bot/prod" and then "Bot/dev" for instance, so reading
        // it back shows that this write took effect and not an earlier one.
        EXPECT_EQ(AddQualified(prefix, "eu", "20270130T180000Z-eu", "Bot" + prefix, key)->status, 200);
        EXPECT_EQ(Qualified(prefix, "eu", "20270130T180000Z-eu"), "200 Bot" + prefix) << "not the latest list";
    }
    // A tournament of one region is no other region's.
    EXPECT_EQ(AddQualified("/dev", "us", "20270130T180000Z-eu", "Bot1", key)->status, 404);
    EXPECT_EQ(Qualified("/dev", "us", "20270130T180000Z-eu").substr(0, 3), "404");

    // A tournament of all regions is hosted in one and found from every other; the one that started last is under way.
    SetClock(Opening + 2 * Hour);
    // At 20:00 both the eu tournament of 18:00 and the one of all regions have started and are
    // unfinished. For eu the later start wins; us has only the second to find.
    EXPECT_EQ(Get("/prod/findtour?region=us")->body, "20270130T200000Z-all");
    EXPECT_EQ(Get("/prod/findtour?region=eu")->body, "20270130T200000Z-all");
    // The list is saved from asia and read from jp, a region for which nothing was scheduled.
    EXPECT_EQ(AddQualified("/prod", "asia", "20270130T200000Z-all", "Bot1Bot2", key)->status, 200);
    EXPECT_EQ(Qualified("/prod", "jp", "20270130T200000Z-all"), "200 Bot1Bot2");

    // Finishing the later tournament uncovers the one of 18:00 for eu, which is still unfinished,
    // while us has none left.
    ASSERT_EQ(Finish("20270130T200000Z-all", key)->status, 200);
    EXPECT_EQ(Get("/prod/findtour?region=eu")->body, "20270130T180000Z-eu");
    EXPECT_NE(Get("/prod/findtour?region=us")->body.find("no Tournaments"), std::string::npos);
}

// Four lists are saved, but just one may show up: the second list of the first eu tournament. The
// others are replaced, belong to an unfinished tournament or come from another region.
TEST_F(TournamentServiceTest, TheFinalistsAreTheLastListOfEachFinishedTournament) {
    Schedule("eu", Opening);
    Schedule("eu", Opening + Hour);
    Schedule("us", Opening);
    Start(Opening);
    const std::string first = "20270130T180000Z-eu";
    const std::string guid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // This list includes an Emergency player whom the next one drops, so a third finalist below
    // would mean that the old list was kept.
    ASSERT_EQ(AddQualified("/prod", "eu", first, "Oculus17Bot" + guid + "Oculus4Emergency" + guid, key)->status, 200);
    ASSERT_EQ(AddQualified("/prod", "eu", first, "Oculus17Bot" + guid, key)->status, 200);
    ASSERT_EQ(AddQualified("/prod", "eu", "20270130T190000Z-eu", "Oculus9", key)->status, 200);
    ASSERT_EQ(AddQualified("/prod", "us", "20270130T180000Z-us", "Oculus8", key)->status, 200);
    EXPECT_EQ(Get("/tournaments/region/eu/player/Oculus17")->body, "[]") << "a tournament under way has no finalists";

    ASSERT_EQ(Finish(first, key)->status, 200);
    ASSERT_EQ(Finish("20270130T180000Z-us", key)->status, 200);
    const httplib::Result answer = Get("/tournaments/region/eu/player/Oculus17");
    ASSERT_EQ(answer->status, 200);
    // Only the ids are known to the service from a list, so the name repeats the id and the
    // remaining fields are expected at zero, false or empty, apart from `isFinalist`.
    const Json finalist = {{"playerId", "Oculus17"},
                           {"rank", 0},
                           {"name", "Oculus17"},
                           {"stage", 0},
                           {"hits", 0},
                           {"deaths", 0},
                           {"isFinalist", true},
                           {"isSemifinalist", false},
                           {"semifinal", {{"roomId", ""}, {"semiFinalRankInRoom", 0}}},
                           {"lastStageDeaths", 0},
                           {"lastStageHits", 0}};
    const Json tournaments = Json::parse(answer->body);
    // The tournament of 19:00 has a list too, but is not finished and must not count.
    ASSERT_EQ(tournaments.size(), 1u) << answer->body;
    EXPECT_EQ(tournaments[0]["id"], first);
    ASSERT_EQ(tournaments[0]["finalists"].size(), 2u);
    EXPECT_EQ(tournaments[0]["finalists"][0], finalist);
    EXPECT_EQ(tournaments[0]["finalists"][1]["playerId"], "Bot" + guid);
    // The comparison of parsed objects above ignores the order of keys, so the beginning of the
    // text is checked as well.
    EXPECT_TRUE(answer->body.starts_with(
        R"([{"id":"20270130T180000Z-eu","finalists":[{"playerId":"Oculus17","rank":0,"name":"Oculus17","stage":0,)"))
        << "the keys are out of order";
}

// The header has to be there on errors too, including those for requests that are too large, not
// just on pages that succeed.
TEST_F(TournamentServiceTest, EveryAnswerCarriesTheDateOfTheClockThatOnlyTheTestMoves) {
    Schedule("eu", Opening);
    Start(Opening);
    const std::string date = "Sat, 30 Jan 2027 18:00:00 GMT";
    struct Case {
        const char* what;
        httplib::Result result;
        int status;
    };
    const std::vector<std::string> withKey{"x-api-key", key};
    // The requests are sent while this array is built, so their answers exist before the pause
    // below.
    Case cases[] = {
        {"the root page", Get("/"), 200},
        {"a page that is not there", Get("/tournaments/past"), 404},
        {"a bad region", Get("/dev/findtour?region=mars"), 400},
        {"a write without the key", Finish("20270130T180000Z-eu", ""), 401},
        {"a body too long", Client().Post("/dev/addqualified", {{"x-api-key", key}}, std::string(70'000, 'B'), ""),
         413},
        {"an address too long", Get("/" + std::string(9000, 'a')), 414},
    };
    // The header counts whole seconds, so a pause of more than one makes a running clock show in
    // the request after the loop.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    for (Case& check : cases) {
        SCOPED_TRACE(check.what);
        // Without an answer there is no response to read, so a dropped connection has to end the
        // test here.
        ASSERT_TRUE(check.result);
        EXPECT_EQ(check.result->status, check.status);
        EXPECT_EQ(check.result->get_header_value("Date"), date);
    }
    EXPECT_EQ(Get("/")->get_header_value("Date"), date) << "the test clock moved by itself";

    SetClock(ServiceDates::Latest);
    EXPECT_EQ(Get("/")->get_header_value("Date"), "Fri, 31 Dec 9999 23:59:59 GMT");
    // The fourth value is one second past the year 9999, the fifth one second before the year 1,
    // and the last does not fit into 64 bits.
    for (const std::string wrong :
         {"", "soon", "1801332000.5", "253402300800", "-62135596801", "99999999999999999999"}) {
        SCOPED_TRACE(wrong);
        EXPECT_EQ(Client().Put("/test-clock", wrong, "text/plain")->status, 400);
    }
    // The refused values have left the clock at the last good one.
    EXPECT_EQ(Get("/")->get_header_value("Date"), "Fri, 31 Dec 9999 23:59:59 GMT");
}

TEST_F(TournamentServiceTest, RefusesBadRequestsWithAnErrorStatus) {
    Schedule("eu", Opening);
    Start(Opening);
    const std::string id = "20270130T180000Z-eu";
    struct Case {
        const char* what;
        // Kept as a function, so that each request is sent inside the loop, under the trace that
        // names it.
        std::function<httplib::Result()> send;
        int status;
    };
    // A malformed request is expected to give 400, and a well-formed one for a tournament or path
    // that does not exist 404. An id of 129 characters is thus refused as such, where "nothing" is
    // looked up and not found.
    const std::vector<Case> cases{
        {"findtour without a region", [&] { return Get("/prod/findtour"); }, 400},
        {"a region in capitals", [&] { return Get("/prod/findtour?region=EU"); }, 400},
        {"qualified without the region after the id", [&] { return Get("/prod/qualified?region=eu&id=" + id); }, 400},
        {"qualified of another region's id", [&] { return Get("/prod/qualified?region=eu&id=" + id + ":us"); }, 400},
        {"qualified of no tournament", [&] { return Get("/prod/qualified?region=eu&id=nothing:eu"); }, 404},
        {"a leaderboard of no region", [&] { return Get("/tournaments/region/mars/player/Oculus1"); }, 400},
        {"a list whose query and body differ",
         [&] {
             // Written out because the AddQualified helper sends the same players in both places.
             return Client().Post("/prod/addqualified?region=eu&id=" + id + "&rank=Bot1", {{"x-api-key", key}}, "Bot2",
                                  "application/json");
         },
         400},
        {"a list without players in the query",
         [&] {
             // Query and body agree in having no players, so it is the missing `rank` that is
             // refused.
             return Client().Post("/prod/addqualified?region=eu&id=" + id, {{"x-api-key", key}}, "", "");
         },
         400},
        {"a list of no tournament", [&] { return AddQualified("/prod", "eu", "nothing", "Bot1", key); }, 404},
        {"a finish of no tournament", [&] { return Finish("nothing", key); }, 404},
        {"a finish with another body",
         [&] {
             return Client().Put("/tournaments/" + id + "/finish", {{"x-api-key", key}}, "finished", "");
         },
         400},
        {"an id too long", [&] { return Finish(std::string(129, 'a'), key); }, 400},
        {"a finish by GET", [&] { return Get("/tournaments/" + id + "/finish"); }, 404},
        {"the environments without their prefix", [&] { return Get("/findtour?region=eu"); }, 404},
    };
    for (const Case& check : cases) {
        SCOPED_TRACE(check.what);
        const httplib::Result result = check.send();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, check.status) << result->body;
    }
    // Nothing of that reached the database, and the service still answers.
    EXPECT_EQ(Qualified("/prod", "eu", id), "200 ");
    EXPECT_EQ(Coming()["eu"]["id"], id);
    EXPECT_EQ(Stop(), 0);
}

// Quotes, semicolons and comment dashes have to go through the command line, the query and the
// database and come back byte for byte.
TEST_F(TournamentServiceTest, KeepsValuesThatLookLikeSqlOrAreNoTextAsTheyStand) {
    const std::string id = "x'); DROP TABLE tournaments; --";
    Schedule("eu", Opening, id);
    // A second tournament with an id made from its time and region shows, once the first is
    // finished, that the table still stands.
    Schedule("eu", Opening + Hour);
    Start(Opening);
    const std::string players = "Bot' OR '1'='1\"; DELETE FROM qualified; --";
    ASSERT_EQ(AddQualified("/dev", "eu", id, players, key)->status, 200);
    EXPECT_EQ(Qualified("/dev", "eu", id), "200 " + players);
    EXPECT_EQ(Get("/dev/findtour?region=eu")->body, id);
    // Put into a statement as it is, this id would make the condition true for each row; as a
    // plain value it matches none.
    EXPECT_EQ(Finish("' OR 1=1 --", key)->status, 404);
    EXPECT_EQ(Coming()["eu"]["id"], id) << "a finish of no tournament finished one";
    EXPECT_EQ(Finish(id, key)->status, 200);
    EXPECT_EQ(Coming()["eu"]["id"], "20270130T190000Z-eu");
    const Json board = Json::parse(Get("/tournaments/region/eu/player/Bot1")->body);
    EXPECT_EQ(board[0]["id"], id);
    // The whole string remains one player, since "Bot" occurs in it once, at its beginning.
    EXPECT_EQ(board[0]["finalists"][0]["name"], players);

    // The finalists of a list that is not UTF-8 are still sent, with replacement characters.
    const std::string notText = "Bot\xff\xfe";
    ASSERT_EQ(AddQualified("/dev", "eu", "20270130T190000Z-eu", notText, key)->status, 200);
    EXPECT_EQ(Qualified("/dev", "eu", "20270130T190000Z-eu"), "200 " + notText);
    ASSERT_EQ(Finish("20270130T190000Z-eu", key)->status, 200);
    const httplib::Result withNoText = Get("/tournaments/region/eu/player/Bot1");
    EXPECT_EQ(withNoText->status, 200);
    // EF BF BD is the replacement character U+FFFD in UTF-8, expected right after "Bot".
    EXPECT_NE(withNoText->body.find("\"Bot\xef\xbf\xbd"), std::string::npos) << withNoText->body;

    // The command reads the database while the service still has it in use.
    const Outcome shown = Run({"show", "--database", Database()});
    EXPECT_EQ(shown.code, 0);
    // Start and finish show the same time because the clock has stood at the opening since the
    // service started.
    EXPECT_NE(shown.output.find(id + "  eu    2027-01-30 18:00:00  finished 2027-01-30 18:00:00"), std::string::npos)
        << shown.output;
    EXPECT_NE(shown.output.find(players), std::string::npos) << shown.output;
}

// Besides a nonzero exit code, a refused command must leave no trace in the database.
TEST_F(TournamentServiceTest, ScheduleRefusesWhatItCannotStore) {
    Schedule("eu", Opening);
    // The first case gives no id, and the one made from the same time and region,
    // 20270130T180000Z-eu, is taken. The others have an unknown region, a day that February lacks,
    // a time that is no date, and ids with a tab or a slash.
    const std::vector<std::vector<std::string>> refused{
        {"--region", "eu", "--at", std::to_string(Opening)}, // the same id again
        {"--region", "mars", "--at", "2027-01-30T18:00"},
        {"--region", "eu", "--at", "2027-02-30T18:00"},
        {"--region", "eu", "--at", "tomorrow"},
        {"--region", "eu", "--at", "2027-01-30T18:00", "--id", "with\ttab"},
        {"--region", "eu", "--at", "2027-01-30T18:00", "--id", "a/b"},
    };
    // Taken by value, as the subcommand and database are put in front of each list.
    for (std::vector<std::string> arguments : refused) {
        arguments.insert(arguments.begin(), {"schedule", "--database", Database()});
        const Outcome outcome = Run(arguments);
        EXPECT_NE(outcome.code, 0) << fmt::format("{}", fmt::join(arguments, " "));
    }
    const Outcome shown = Run({"show", "--database", Database()});
    // Three lines are what `show` prints for the one tournament; a stored second one would change
    // the count.
    EXPECT_EQ(std::count(shown.output.begin(), shown.output.end(), '\n'), 3) << shown.output;
}

/// A certificate that signs itself, for 127.0.0.1.
void MakeCertificate(const fs::path& certificate, const fs::path& privateKey) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x509 = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(x509), 1);
    // The certificate is valid from now on for 3600 seconds, which is enough for one run of the
    // test.
    X509_gmtime_adj(X509_getm_notBefore(x509), 0);
    X509_gmtime_adj(X509_getm_notAfter(x509), 3600);
    // The certificate takes its own reference to the key, so both are freed at the end.
    X509_set_pubkey(x509, key);
    // This name belongs to the certificate and must not be freed here.
    X509_NAME* name = X509_get_subject_name(x509);
    // The first -1 lets the length be taken from the string, and the second appends the entry.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // An issuer equal to the subject, with a signature by the certificate's own key, makes it
    // self-signed.
    X509_set_issuer_name(x509, name);
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(x509, key, EVP_sha256());
    FILE* file = std::fopen(certificate.c_str(), "w");
    PEM_write_X509(file, x509);
    std::fclose(file);
    file = std::fopen(privateKey.c_str(), "w");
    // Without a cipher the key is written unencrypted, so the service needs no passphrase to read
    // it.
    PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(file);
    X509_free(x509);
    EVP_PKEY_free(key);
}

TEST_F(TournamentServiceTest, AnswersOverTlsWithTheMachinesClock) {
    Schedule("eu", Opening);
    // There is no `--test-clock` here, so the dates come from the machine.
    const std::vector<std::string> serve{"serve", "--port", "0", "--database", Database(), "--key-file", KeyFile()};
    std::vector<std::string> withoutKey = serve;
    withoutKey.insert(withoutKey.end(), {"--tls-cert", folder / "cert.pem"});
    EXPECT_NE(Run(withoutKey).code, 0) << "a certificate without its key";
    // Now both options are given, but neither file exists until the certificate is made below.
    withoutKey.insert(withoutKey.end(), {"--tls-key", folder / "missing.pem"});
    EXPECT_NE(Run(withoutKey).code, 0) << "a certificate that is not there";

    MakeCertificate(folder / "cert.pem", folder / "key.pem");
    std::vector<std::string> command = serve;
    command.insert(command.begin(), ChildProcess::Built("quiverfall-tournaments"));
    command.insert(command.end(), {"--tls-cert", folder / "cert.pem", "--tls-key", folder / "key.pem"});
    ChildProcess secure(command, {}, ChildProcess::Errors::WithOutput);
    std::string line;
    while (line.find("Listening on https://127.0.0.1:") == std::string::npos) {
        // If the program ends early, the text put in its place ends the loop. Its port 0 then
        // makes the request below fail with an error, where the loop would otherwise run forever.
        line = secure.ReadLine().value_or("Listening on https://127.0.0.1:0 (it ended)");
    }
    const int securePort = std::stoi(line.substr(line.rfind(':') + 1));
    httplib::SSLClient client("127.0.0.1", securePort);
    // No authority vouches for a self-signed certificate, so the client would refuse it.
    client.enable_server_certificate_verification(false);
    const std::int64_t before = std::time(nullptr);
    const httplib::Result answer = client.Get("/tournaments/coming");
    ASSERT_TRUE(answer) << httplib::to_string(answer.error());
    // This holds whatever the machine's date, since an unfinished tournament stays coming after
    // its start.
    EXPECT_EQ(Json::parse(answer->body)["eu"]["timestamp"], Opening);
    const std::string date = answer->get_header_value("Date");
    // The second may turn between reading the clock and the answer, so the next one is accepted
    // too.
    EXPECT_TRUE(date == ServiceDates::HttpDate(before) || date == ServiceDates::HttpDate(before + 1)) << date;
    EXPECT_FALSE(httplib::Client("127.0.0.1", securePort).Get("/tournaments/coming")) << "plain HTTP was answered";
    kill(secure.Id(), SIGTERM);
    EXPECT_EQ(secure.Finish(), 0);
}

// Covers both ends of the range, the epoch and leap days, writing in two formats and reading in
// several.
TEST(ServiceDates, ReadsAndWritesTheCalendar) {
    struct Case {
        std::int64_t seconds;
        const char* http;
        const char* compact;
    };
    // Second -1 has to fall on the day before the epoch, which a division that rounds towards zero
    // would miss. 2000 is a leap year although it ends a century, because 400 divides it.
    for (const Case& check : {
             Case{0, "Thu, 01 Jan 1970 00:00:00 GMT", "19700101T000000Z"},
             Case{-1, "Wed, 31 Dec 1969 23:59:59 GMT", "19691231T235959Z"},
             Case{951'782'400, "Tue, 29 Feb 2000 00:00:00 GMT", "20000229T000000Z"},
             Case{1'709'251'199, "Thu, 29 Feb 2024 23:59:59 GMT", "20240229T235959Z"},
             Case{ServiceDates::Earliest, "Mon, 01 Jan 0001 00:00:00 GMT", "00010101T000000Z"},
             Case{ServiceDates::Latest, "Fri, 31 Dec 9999 23:59:59 GMT", "99991231T235959Z"},
         }) {
        EXPECT_EQ(ServiceDates::HttpDate(check.seconds), check.http);
        EXPECT_EQ(ServiceDates::Compact(check.seconds), check.compact);
    }
    // Reading accepts a "T" or a blank before the time, leaves the seconds optional, and takes a
    // plain number as seconds since 1970, even a negative one.
    EXPECT_EQ(ServiceDates::Parse("2024-02-29T23:59:59Z"), 1'709'251'199);
    EXPECT_EQ(ServiceDates::Parse("2027-01-30 18:00"), Opening);
    EXPECT_EQ(ServiceDates::Parse("-1"), -1);
    // Refused are a leap day in a common year, a date without a time, hour 24, a month of one
    // digit, an offset, the second after the latest one, and an empty text.
    for (const char* wrong : {"2023-02-29T00:00", "2027-01-30", "2027-01-30T24:00", "2027-1-30T18:00",
                              "2027-01-30T18:00+01", "253402300800", ""}) {
        EXPECT_EQ(ServiceDates::Parse(wrong), std::nullopt) << wrong;
    }
}

TEST(TournamentApi, CutsAListOfPlayersIntoTheirIds) {
    const std::string guid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    using Ids = std::vector<std::string>;
    // An empty list has no ids, rather than a single empty one.
    EXPECT_EQ(TournamentApi::SplitPlayers(""), Ids{});
    EXPECT_EQ(TournamentApi::SplitPlayers("Oculus1234"), Ids{"Oculus1234"});
    // The ids follow each other without a separator, so a cut comes where the next known beginning
    // starts: "Oculus77" ends at "ErrorNoID", and that ends at "Emergency".
    EXPECT_EQ(TournamentApi::SplitPlayers("Bot" + guid + "Oculus" + guid + "Oculus77ErrorNoIDEmergency" + guid),
              (Ids{"Bot" + guid, "Oculus" + guid, "Oculus77", "ErrorNoID", "Emergency" + guid}));
    // Text before the first known beginning is kept as an id of its own.
    EXPECT_EQ(TournamentApi::SplitPlayers("someoneBot1"), (Ids{"someone", "Bot1"}));
}

} // namespace
} // namespace Halvesk
