/*
 * Checks what the tournament clients send and how they take good, broken and absent answers, using
 * a loopback server inside the test. A test sets replies by the start of a path, calls a client,
 * steps frames until the requests are done, and then compares callbacks, received requests or log
 * lines. The server's handler reads the same reply list that the tests extend, so a mutex guards
 * it. Two tests need no answers: one checks which addresses may be sent the key, and the other
 * reads back the JSON of an upload.
 */
#include "platform/storage/Data.h"
#include "platform/system/Frame.h"
#include "platform/system/Time.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"
#include "pvp/tournament/web/GlobalTimeController.h"
#include "pvp/tournament/web/Http.h"
#include "pvp/tournament/web/RejoinDBController.h"
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"
#include "pvp/tournament/web/TournamentWebSettings.h"
#include "support/LoopbackHttpServer.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* Key = "k3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk3yk";

/// The clients against a small server whose answers each test sets by path.
class TournamentWebClientsTest : public SceneTest {
protected:
    // The server member is already running when this body asks for its addresses. Only the first
    // address of each setting is filled, the one the Prod endpoint chosen below uses.
    TournamentWebClientsTest() {
        TournamentWebSettings::Use({.tournamentApi = {server.Url(""), "", ""},
                                    .rejoinDatabase = {server.Url("/db"), "", ""},
                                    .apiKeys = {Key, "", ""},
                                    .webClock = server.Url("/clock")});
        GameInfo::awsEndpointType = AWSEndpointType::Prod;
        http = &NewObject("Web").Add<Http>();
    }

    // Adds a reply without removing older ones. The handler searches from the newest, so a later
    // call for the same path start takes over from the earlier one.
    void Answer(const std::string& pathStart, HttpReply reply) {
        std::lock_guard lock(mutex);
        replies.emplace_back(pathStart, std::move(reply));
    }

    /// What reached the server, one line per request: method and target.
    std::vector<std::string> Requests() const {
        std::vector<std::string> lines;
        for (const HttpExchange& exchange : server.Received()) {
            lines.push_back(exchange.method + " " + exchange.target);
        }
        return lines;
    }

    // The count covers all requests since the fixture was made, not just the latest. Both
    // conditions are needed: the server may have received a request whose answer the client has
    // not handled yet, and no request is open before the first one is sent.
    bool Answered(std::size_t count) {
        return StepFramesUntil([&] { return server.Received().size() >= count && Web::OpenCount() == 0; });
    }

    // The mutex and the replies are declared before the server, whose handler uses both. They are
    // therefore built before it and destroyed after it.
    std::mutex mutex;
    std::vector<std::pair<std::string, HttpReply>> replies;
    LoopbackHttpServer server{[this](const HttpExchange& exchange) {
        std::lock_guard lock(mutex);
        // The latest that fits.
        for (auto reply = replies.rbegin(); reply != replies.rend(); ++reply) {
            // Only the start of the target is compared, so a reply for "/tournaments/region/"
            // serves any region and player below it.
            if (exchange.target.starts_with(reply->first)) {
                return reply->second;
            }
        }
        // A path without a reply gets a 404, so a request to an unexpected address shows up as a
        // failed answer.
        return HttpReply{.status = 404, .reason = "Not Found"};
    }};
    Http* http = nullptr;
};

TEST_F(TournamentWebClientsTest, APostOfAnObjectEndsWithItButAnUnownedPostOutlivesEveryObject) {
    Answer("/", {.body = "taken"});
    std::vector<std::string> answers;
    SceneObject& leaving = NewObject("Leaving");
    Http& leavingHttp = leaving.Add<Http>();
    // Owned by the Http on the leaving object, so its callback must not run once that object is
    // destroyed, even if the server has already answered.
    leavingHttp.Post(server.Url("/owned"), {}, "{}",
                     [&](const WebResponse& r) { answers.push_back("owned " + r.body); });
    // PostAsync is static and belongs to no object. The letter outside ASCII checks that the body
    // arrives with its bytes unchanged.
    Http::PostAsync(server.Url("/unowned"), {{"Content-Type", "application/json"}}, "{\"ü\":1}",
                    [&](const WebResponse& r) { answers.push_back("unowned " + r.body); });
    // An empty callback is allowed: the answer to this request is simply not reported.
    http->Put(server.Url("/put"), {}, ".", {});
    leaving.Destroy();

    // The dropped one may or may not have gone out by then.
    ASSERT_TRUE(Answered(2));
    // Extra frames give a callback of the dropped post time to show up, if one were still to come.
    StepFrames(3);
    EXPECT_THAT(answers, ElementsAre("unowned taken"));
    for (const HttpExchange& exchange : server.Received()) {
        if (exchange.target == "/unowned") {
            EXPECT_EQ(exchange.body, "{\"ü\":1}");
            EXPECT_EQ(exchange.Header("Content-Type"), "application/json");
        }
    }
}

TEST_F(TournamentWebClientsTest, TheWebClockReadsTheDateOfAnyAnswerAndFallsBackToThisMachineOnlyWithoutOne) {
    GlobalTimeController& clock = NewObject("Clock").Add<GlobalTimeController>();
    NewObject("Second clock").Add<GlobalTimeController>();
    // The second clock does not take the place of the first.
    EXPECT_EQ(GlobalTimeController::instance, &clock);
    Time::SetUtcNow(Time::Date(std::chrono::seconds(1'798'555'773))); // 2026-12-29 14:49:33
    std::vector<std::string> times;
    // Returns when the request is over, whether or not a time was reported. That lets the answers
    // without a readable date pass through without a callback.
    const auto ask = [&] {
        const std::size_t before = server.Received().size(); // a request may reach the server before it is counted
        GlobalTimeController::GetCurrentGlobalTimeAsync([&](DateTime time) { times.push_back(time.ToIso()); });
        return Answered(before + 1);
    };

    // Even a 404 counts as an answer, and the header is found although its name is written in
    // lower case.
    Answer("/clock", {.status = 404, .reason = "Not Found", .headers = {{"date", "Fri, 01 Jan 2027 10:00:00 GMT"}}});
    ASSERT_TRUE(ask());
    // The date lacks its GMT ending and cannot be read. The next answer has no date at all.
    // Neither reports a time nor falls back to this machine, so times still holds a single entry.
    Answer("/clock", {.headers = {{"Date", "Fri, 01 Jan 2027 10:00:00"}}});
    ASSERT_TRUE(ask());
    Answer("/clock", {});
    ASSERT_TRUE(ask());
    EXPECT_THAT(times, ElementsAre("2027-01-01T10:00:00Z"));

    // Nothing is expected to answer at this address, so the time comes from the clock set above.
    // The comparison leaves out the last digit of the seconds, which allows 14:49:33 to run on to
    // 14:49:39.
    TournamentWebSettings::Use({.webClock = "http://127.0.0.1:1/"});
    times.clear();
    GlobalTimeController::GetCurrentGlobalTimeAsync([&](DateTime time) { times.push_back(time.ToIso()); });
    ASSERT_TRUE(StepFramesUntil([&] { return !times.empty(); }));
    EXPECT_THAT(times.front(), testing::StartsWith("2026-12-29T14:49:3"));
}

TEST_F(TournamentWebClientsTest, TheFinalistsComeFromTheGreatestTournamentIdAndAnythingButAListIsAFailure) {
    NewObject("Leaderboard").Add<AWSTournamentLeaderboardController>().http = http;
    std::vector<std::string> outcomes;
    // Each call adds a newer reply for the same path start and waits for its answer, so the
    // outcomes come in the order of the calls.
    const auto fetch = [&](const std::string& body, int status = 200) {
        const std::size_t before = server.Received().size(); // a request may reach the server before it is counted
        Answer("/tournaments/region/",
               {.status = status, .reason = status == 200 ? "OK" : "Bad Gateway", .body = body});
        AWSTournamentLeaderboardController::GetFromAWS(
            CloudRegionCode::eu, "Oculus 1/2?x",
            [&](const std::vector<AWSTournamentLeaderboardEntryDTO>& finalists) {
                std::string names = "finalists:";
                for (const AWSTournamentLeaderboardEntryDTO& finalist : finalists) {
                    names += " " + finalist.name + "/" + std::to_string(finalist.rank);
                }
                outcomes.push_back(names);
            },
            [&](const std::string&) { outcomes.push_back("failed"); });
        EXPECT_TRUE(Answered(before + 1));
    };

    // An empty list is a success without finalists, not a failure.
    fetch("[]");
    // The greatest id, 2026-12, is neither first nor last in the list, and of the two entries that
    // share it the earlier one wins. Will has no rank and gets 0.
    fetch(R"([{"id":"2026-05","finalists":[{"name":"Old","rank":1}]},
              {"id":"2026-12","finalists":[{"name":"Robin","rank":2},{"name":"Will"}]},
              {"id":"2026-12","finalists":[{"name":"Later"}]},
              {"id":"2026-07","finalists":[]}])");
    // These fail in turn for an object in place of the list, text after the list, finalists that
    // are no list, and text that is not JSON. The last call fails for its status alone, since its
    // body would be a valid empty list.
    fetch(R"({"tournaments":[{"id":"1","finalists":[]}]})");
    fetch(R"([], "extra": 1)");
    fetch(R"([{"id":"1","finalists":{"name":"Robin"}}])");
    fetch("not json");
    fetch("[]", 502);
    EXPECT_THAT(outcomes, ElementsAre("finalists:", "finalists: Robin/2 Will/0", "failed", "failed", "failed", "failed",
                                      "failed"));
    // The space, slash and question mark of the player id are escaped, so the id stays one part of
    // the path.
    EXPECT_EQ(server.Received().front().target, "/tournaments/region/eu/player/Oculus%201%2F2%3Fx");
}

TEST_F(TournamentWebClientsTest, AnAnswerStillOnItsWayGoesToTheLatestCallsCallbacks) {
    NewObject("Leaderboard").Add<AWSTournamentLeaderboardController>().http = http;
    Answer("/tournaments/region/", {.body = "[]"});
    std::vector<std::string> outcomes;
    for (const std::string call : {"first", "second"}) {
        // No frame is stepped between the two calls, so the second replaces the callbacks before
        // either answer is handled. The name is captured by value because the loop variable is
        // gone by the time the answers arrive.
        AWSTournamentLeaderboardController::GetFromAWS(
            CloudRegionCode::us, "Bot1", [&, call](const auto&) { outcomes.push_back(call); },
            [&, call](const std::string&) { outcomes.push_back(call + " failed"); });
    }
    ASSERT_TRUE(Answered(2));
    EXPECT_THAT(outcomes, ElementsAre("second", "second"));
}

TEST_F(TournamentWebClientsTest, TheScheduleIsReplacedOnlyByAnAnswerWhoseEveryDateCanBeRead) {
    Answer("/tournaments/coming",
           {.body = R"({"eu":{"id":"2027-01-01T10:00:00Z-eu","timestamp":1798797600,"region":"eu"}})"});
    auto& gatherer = NewObject("Dates").Add<TournamentHostingDatesGatherer>();
    gatherer.http = http;
    int gathered = 0;
    gatherer.OnTournamentDatesGathered.Add([&] { ++gathered; });
    ASSERT_TRUE(StepFramesUntil([&] { return gathered == 1; }));
    ASSERT_EQ(gatherer.tournamentHostingInfos.size(), 1u);
    const TournamentHostingInfo& eu = gatherer.tournamentHostingInfos[0];
    EXPECT_EQ(eu.date.ToIso(), "2027-01-01T10:00:00Z");
    EXPECT_EQ(eu.regionCode, CloudRegionCode::eu);
    EXPECT_FALSE(eu.isAvailableOnAllRegions);
    EXPECT_EQ(eu.id, "2027-01-01T10:00:00Z-eu");
    // The date is filled from the timestamp, while dateForJson keeps its default value.
    EXPECT_EQ(eu.dateForJson, CustomDateTime{});

    // A refresh whose answer fails, or holds a date off the calendar, keeps the list and raises nothing.
    Answer("/tournaments/coming", {.status = 500, .reason = "Internal Server Error"});
    // One frame as long as the refresh delay makes the next request due at once. With the first
    // one, that makes two requests in all.
    RunFrame(TournamentHostingDatesGatherer::secondsDelayOfRefreshingTouenamentPlan);
    ASSERT_TRUE(Answered(2));
    // The first entry could be read, but 253402300800 is the first second of the year 10000. One
    // bad date refuses the whole answer, as do a timestamp given as text and a list in place of an
    // object.
    gatherer.TakeSchedule(R"({"eu":{"id":"a","timestamp":1,"region":"eu"},
                              "all":{"id":"b","timestamp":253402300800,"region":"all"}})");
    gatherer.TakeSchedule(R"({"eu":{"id":"a","timestamp":"soon","region":"eu"}})");
    gatherer.TakeSchedule("[]");
    EXPECT_EQ(gathered, 1);
    ASSERT_EQ(gatherer.tournamentHostingInfos.size(), 1u);
    EXPECT_EQ(gatherer.tournamentHostingInfos[0].id, "2027-01-01T10:00:00Z-eu");

    // The result is sorted by time, 10, 20 and 30, whatever the order in the answer, and the entry
    // with timestamp 0 is left out. The entry under asia whose region is written EU comes out as
    // asia.
    gatherer.TakeSchedule(R"({"all":{"id":"d","timestamp":30,"region":"all"},
                              "asia":{"id":"c","timestamp":20,"region":"EU"},
                              "us":{"id":"b","timestamp":10,"region":"us"},
                              "eu":{"id":"none","timestamp":0,"region":"eu"}})");
    EXPECT_EQ(gathered, 2);
    std::vector<std::string> entries;
    for (const TournamentHostingInfo& info : gatherer.tournamentHostingInfos) {
        entries.push_back(fmt::format("{} {} {} {}", info.id, EnumName(info.regionCode),
                                      info.isAvailableOnAllRegions ? "all" : "one", info.date.ToUnixSeconds()));
    }
    EXPECT_THAT(entries, ElementsAre("b us one 10", "c asia one 20", "d asia all 30"));
    // A tournament for all regions is also for eu, although its own region code is asia.
    EXPECT_TRUE(gatherer.tournamentHostingInfos[2].IsFor(CloudRegionCode::eu));

    // An empty object is a valid answer with no tournaments, so it clears the list and raises the
    // event, unlike the refused answers above.
    gatherer.TakeSchedule("{}");
    EXPECT_EQ(gathered, 3);
    EXPECT_THAT(gatherer.tournamentHostingInfos, IsEmpty());
}

TEST_F(TournamentWebClientsTest, TheFinishGoesWithTheKeyOnlyToASafeAddressAndTheKeyIsNeverLogged) {
    auto& shutdown = NewObject("Shutdown").Add<TournamentVirtualMachineShutdownController>();
    shutdown.http = http;
    Answer("/tournaments/", {.body = "finished"});
    // The id holds a space, a colon, a slash and a question mark. Escaped, it stays a single part
    // of the path before "/finish".
    shutdown.ShutdownVirtualMachine("2027-01-01 10:00/eu?x");
    ASSERT_TRUE(Answered(1));
    const HttpExchange finish = server.Received().front();
    EXPECT_EQ(finish.method + " " + finish.target, "PUT /tournaments/2027-01-01%2010%3A00%2Feu%3Fx/finish");
    EXPECT_EQ(finish.Header("x-api-key"), Key);
    EXPECT_EQ(finish.Header("Content-Type"), "");
    EXPECT_EQ(finish.body, ".");
    EXPECT_EQ(Logged("Shutdown virtual machine request response received: finished"), 1);

    // Plain http to a host other than this machine must not carry the key. The request is never
    // opened: no request is pending, the server's count stays at 1, and the refusal is logged
    // without the key.
    TournamentWebSettings::Use({.tournamentApi = {"http://tournaments.example", "", ""}, .apiKeys = {Key, "", ""}});
    shutdown.ShutdownVirtualMachine("2027");
    StepFrames(3);
    EXPECT_EQ(Web::OpenCount(), 0);
    EXPECT_EQ(server.Received().size(), 1u);
    EXPECT_EQ(Logged("only to an https or loopback address"), 1);
    EXPECT_EQ(Logged(Key), 0);
}

TEST_F(TournamentWebClientsTest, ARejoinNeedsARunningTournamentWhoseQualifiedListHoldsTheId) {
    auto& rejoin = NewObject("Rejoin").Add<RejoinDBController>();
    rejoin.http = http;
    std::vector<bool> answers;
    rejoin.OnTournamentRejoinInformation.Add([&](bool mayRejoin) { answers.push_back(mayRejoin); });
    // The handler stays registered for the whole test, so each question waits for one answer more
    // than before.
    const auto ask = [&](const std::string& playerId) {
        const std::size_t before = answers.size();
        rejoin.CanRejoin("eu", playerId);
        EXPECT_TRUE(StepFramesUntil([&] { return answers.size() > before; }));
    };

    // This text names no tournament. The answer is false straight away and the qualified list is
    // not requested.
    Answer("/db/prod/findtour", {.body = "Sorry, no Tournaments in eu"});
    ask("OculusA");
    EXPECT_THAT(Requests(), ElementsAre("GET /db/prod/findtour?region=eu"));

    Answer("/db/prod/findtour", {.body = "2027-01-01 10:00&x"});
    // The ids are joined without a separator: Botff, OculusA and Botee. OculusA is found, OculusB
    // is not, and oculusa is not either, because case matters.
    Answer("/db/prod/qualified", {.body = "BotffOculusABotee"});
    ask("OculusA");
    ask("OculusB");
    ask("oculusa");
    // Index 2 is the second request of the second question, after one findtour for each question.
    // The tournament id is escaped, and ":eu" is added after it as it is.
    EXPECT_EQ(Requests()[2], "GET /db/prod/qualified?region=eu&id=2027-01-01%2010%3A00%26x:eu");

    // A failed list and an unreachable database both answer false, so the caller hears back in
    // every case tried here.
    Answer("/db/prod/qualified", {.status = 503, .reason = "Service Unavailable"});
    ask("OculusA");
    TournamentWebSettings::Use({.rejoinDatabase = {"http://127.0.0.1:1", "", ""}});
    ask("OculusA");
    EXPECT_THAT(answers, ElementsAre(false, true, false, false, false, false));
}

TEST_F(TournamentWebClientsTest, TheQualifiedPlayersAreSavedWithTheKeyAndEveryValueEscaped) {
    auto& rejoin = NewObject("Rejoin").Add<RejoinDBController>();
    rejoin.http = http;
    Answer("/db/prod/addqualified", {.body = "Saved 2 qualified players"});
    // The ids contain "&rank=9" on purpose. In the query it becomes %26rank%3D9 and cannot start a
    // second parameter, while the body carries the text unescaped.
    rejoin.RequestSaveQualifiedPlayers("eu", "2027-01-01T10:00:00Z", "Bot1&rank=9Oculus2");
    ASSERT_TRUE(Answered(1));
    const HttpExchange save = server.Received().front();
    EXPECT_EQ(save.method + " " + save.target,
              "POST /db/prod/addqualified?region=eu&id=2027-01-01T10%3A00%3A00Z&rank=Bot1%26rank%3D9Oculus2");
    EXPECT_EQ(save.body, "Bot1&rank=9Oculus2");
    std::vector<std::string> callerHeaders;
    // Other headers may be sent as well, so only these two are gathered. Comparing the whole list
    // also shows that each was sent once.
    for (const std::string& name : save.HeaderNames()) {
        if (name == "Content-Type" || name == "x-api-key") {
            callerHeaders.push_back(name + ": " + save.Header(name));
        }
    }
    EXPECT_THAT(callerHeaders, ElementsAre("Content-Type: application/json", std::string("x-api-key: ") + Key));
    EXPECT_EQ(Logged("Saved 2 qualified players"), 1);
}

TEST(TournamentWebSettings, AKeyMayGoOnlyToAnHttpsAddressOrToThisMachine) {
    const struct {
        const char* url;
        bool mayCarryKey;
    } cases[] = {
        {"https://tournaments.example.org/tournaments/1/finish", true},
        {"HTTPS://tournaments.example.org", true},
        {"http://127.0.0.1:8480/tournaments/1/finish", true},
        {"http://127.1.2.3/", true},
        {"http://localhost:8480/dev/addqualified?region=eu", true},
        {"http://[::1]:8480/", true},
        {"http://tournaments.example.org/tournaments/1/finish", false},
        {"http://192.168.1.20:8480/", false},
        {"http://127.0.0.1.example.org/", false},
        {"http://127.0.0.1@example.org/", false},
        {"http://localhost.example.org/", false},
        {"http://127.0.0.256/", false},
        {"ftp://127.0.0.1/", false},
        {"", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TournamentWebSettings::MayCarryKey(c.url), c.mayCarryKey) << c.url;
    }
}

TEST_F(TournamentWebClientsTest, AnUploadListsThePlayersInOrderAsValidJson) {
    auto finalist = std::make_shared<TournamentPlayer>("Robin \"the\" Hood", "Oculus7", false);
    // The two results add up to 7 hits and 3 deaths, from 3 + 4 and 1 + 2, while the last stage
    // keeps only 4 and 2.
    finalist->UpdateTournamentResult(TournamentPlayerResult::Of("Oculus7", 3, 1, 2, true));
    finalist->UpdateTournamentResult(TournamentPlayerResult::Of("Oculus7", 4, 2, 1, true));
    finalist->isFinal = finalist->isSemiFinal = true;
    finalist->stageThatGetTo = 2;
    finalist->semiFinalRoomId = "B";
    finalist->semiFinalRankInRoom = 1;
    const auto bot = std::make_shared<TournamentPlayer>("Bot\n1", "Bot1", true);
    // A static field that supplies the upload's date, so it has to be set before the JSON is made.
    AWSTournamentLeaderboardController::tournamentEpochTimestamp = "1798797600";

    const std::string json = AWSTournamentLeaderboardController::GetLeaderboardSetJson({finalist, bot});
    // Parsing the text again shows that the quotes and the line break in the names were escaped
    // properly, since both names come back unchanged.
    const Data upload = Data::Parse(json, "the upload");
    EXPECT_EQ(upload["date"].String(), "1798797600");
    std::vector<std::string> rows;
    for (const Data& row : upload["entries"].Items()) {
        const auto entry = AWSTournamentLeaderboardEntryDTO::FromData(row);
        rows.push_back(fmt::format("{} {} {} stage {} {}/{} last {}/{} {} {} {}{}", entry.rank, entry.playerId,
                                   entry.name, entry.stage, entry.hits, entry.deaths, entry.lastStageHits,
                                   entry.lastStageDeaths, entry.isFinalist, entry.isSemifinalist,
                                   entry.semifinal.roomId, entry.semifinal.semiFinalRankInRoom));
    }
    // The rank is the place in the list handed over, counted from 1. The bot has no results, so it
    // shows stage 1, zero counts, no room and room rank 0.
    EXPECT_THAT(rows, ElementsAre("1 Oculus7 Robin \"the\" Hood stage 2 7/3 last 4/2 true true B1",
                                  "2 Bot1 Bot\n1 stage 1 0/0 last 0/0 false false 0"));
    EXPECT_EQ(Logged("Tournament leaderboard json: {"), 1);
}

} // namespace
} // namespace Halvesk
