/*
 * Runs the game's tournament clients against a separate service process and checks the schedule,
 * the clock, rejoining and the finalists from end to end. The fixture writes two tournaments into
 * a temporary folder, starts the service on it and points the client settings at the service's
 * address. Requests are answered over frames, so the tests step frames until a callback has run or
 * no request is open before they check anything. Moving the service's clock and changing the key
 * decide what the service allows, and the second test depends on its steps running in order.
 */
#include "platform/system/EnumNames.h"
#include "platform/system/Time.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"
#include "pvp/tournament/web/GlobalTimeController.h"
#include "pvp/tournament/web/Http.h"
#include "pvp/tournament/web/RejoinDBController.h"
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"
#include "pvp/tournament/web/TournamentWebSettings.h"
#include "support/SceneTest.h"
#include "support/TournamentServiceProcess.h"

namespace Halvesk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// 2027-01-30 17:55:00 UTC, five minutes before the first tournament.
constexpr std::int64_t ServiceStart = 1'801'331'700;
// 18:00:00 UTC on the same day, which is the time written in EuId.
constexpr std::int64_t EuStart = ServiceStart + 300;
constexpr const char* EuId = "20270130T180000Z-eu";

/// A folder whose database has a tournament for Europe and a later one for every region.
const std::filesystem::path& Scheduled(const TemporaryFolder& folder) {
    // Returning the path lets the fixture call this inside the initializer of its service, so both
    // tournaments are written before the process starts.
    TournamentServiceProcess::Schedule(folder.Path(), "eu", EuStart, EuId);
    TournamentServiceProcess::Schedule(folder.Path(), "all", EuStart + 86'400, "20270131T180000Z-all");
    return folder.Path();
}

/// The game's clients against the real stand-in, started on loopback with its test clock.
class TournamentServiceClientsTest : public SceneTest {
protected:
    TournamentServiceClientsTest() {
        // The members are built before this body runs, so the service already has its address and
        // key here.
        UseKey(service.Key());
        GameInfo::awsEndpointType = AWSEndpointType::Dev;
        http = &NewObject("Web").Add<Http>();
    }

    // Replaces the whole settings, so a test can change the key halfway. Each setting gets the
    // same address in all its places.
    void UseKey(const std::string& key) {
        const std::string address = service.Address();
        TournamentWebSettings::Use({.tournamentApi = {address, address, address},
                                    .rejoinDatabase = {address, address, address},
                                    .apiKeys = {key, key, key},
                                    .webClock = address});
    }

    /// Whether the local player may rejoin, once the answer has come.
    bool MayRejoin(RejoinDBController& rejoin, const std::string& playerId) {
        // Stays empty until the callback runs, which keeps an answer of false apart from no answer
        // yet.
        std::optional<bool> answer;
        rejoin.OnTournamentRejoinInformation.Add([&answer](bool mayRejoin) { answer = mayRejoin; });
        rejoin.CanRejoin("eu", playerId);
        EXPECT_TRUE(StepFramesUntil([&] { return answer.has_value(); }));
        // The handler refers to the local answer, so it has to be removed before this method
        // returns. Clear also keeps handlers from piling up over repeated calls.
        rejoin.OnTournamentRejoinInformation.Clear();
        return answer.value_or(false);
    }

    // Waits for the requests to end, not for them to succeed. The tests check the outcome
    // afterwards, through the log or a further question.
    bool SettleRequests() {
        return StepFramesUntil([] { return Web::OpenCount() == 0; });
    }

    // Declared before service because members are built in order and destroyed in reverse: the
    // folder exists when the process starts and is removed only after the service object is gone.
    TemporaryFolder folder;
    TournamentServiceProcess service{Scheduled(folder), ServiceStart};
    Http* http = nullptr;
};

TEST_F(TournamentServiceClientsTest, TheScheduleAndTheWebClockComeFromTheService) {
    auto& gatherer = NewObject("Dates").Add<TournamentHostingDatesGatherer>();
    gatherer.http = http;
    // No request is made by hand here: the gatherer asks on its own while frames are stepped,
    // after http has been set.
    ASSERT_TRUE(StepFramesUntil([&] { return !gatherer.tournamentHostingInfos.empty(); }));
    std::vector<std::string> entries;
    for (const TournamentHostingInfo& info : gatherer.tournamentHostingInfos) {
        entries.push_back(fmt::format("{} {} {} {}", info.id, info.date.ToIso(), EnumName(info.regionCode),
                                      info.isAvailableOnAllRegions));
    }
    // The tournament for all regions reads as asia with the flag true, so the region code alone
    // does not tell where it is open.
    EXPECT_THAT(entries, ElementsAre("20270130T180000Z-eu 2027-01-30T18:00:00Z eu false",
                                     "20270131T180000Z-all 2027-01-31T18:00:00Z asia true"));

    NewObject("Clock").Add<GlobalTimeController>();
    std::vector<std::string> times;
    // Waits for one more entry than before, so each call adds its own time before the clock is
    // changed again.
    const auto askTheTime = [&] {
        const std::size_t before = times.size();
        GlobalTimeController::GetCurrentGlobalTimeAsync([&](DateTime time) { times.push_back(time.ToIso()); });
        EXPECT_TRUE(StepFramesUntil([&] { return times.size() > before; }));
    };
    askTheTime();
    service.SetClock(EuStart + 3600);
    askTheTime();

    // Without the service, the game's own calendar stands in.
    Time::SetUtcNow(Time::Date(std::chrono::seconds(ServiceStart - 86'400)));
    std::string output;
    EXPECT_EQ(service.Stop(output), 0);
    askTheTime();
    EXPECT_THAT(times,
                ElementsAre("2027-01-30T17:55:00Z", "2027-01-30T19:00:00Z", testing::StartsWith("2027-01-29T17:55")));
}

TEST_F(TournamentServiceClientsTest, TheHostsQualifiedListLetsItsPlayersRejoinAndMakesTheFinalistsOnceFinished) {
    auto& rejoin = NewObject("Rejoin").Add<RejoinDBController>();
    rejoin.http = http;
    // The service's clock still reads 17:55 and the tournament starts at 18:00.
    EXPECT_FALSE(MayRejoin(rejoin, "Oculus7")); // not under way yet

    service.SetClock(EuStart + 60);
    // The ids are joined without a separator. The service still counts three of them, Botb5f3,
    // Oculus7 and Oculus12.
    rejoin.RequestSaveQualifiedPlayers("eu", EuId, "Botb5f3Oculus7Oculus12");
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(Logged("Saved 3 qualified players"), 1);
    EXPECT_TRUE(MayRejoin(rejoin, "Oculus7"));
    EXPECT_TRUE(MayRejoin(rejoin, "Oculus12"));
    EXPECT_FALSE(MayRejoin(rejoin, "Oculus8"));

    // A wrong key changes nothing, and the host logs the refusal.
    UseKey(std::string(40, 'x'));
    rejoin.RequestSaveQualifiedPlayers("eu", EuId, "Oculus8");
    auto& shutdown = NewObject("Shutdown").Add<TournamentVirtualMachineShutdownController>();
    shutdown.http = http;
    shutdown.ShutdownVirtualMachine(EuId);
    ASSERT_TRUE(SettleRequests());
    EXPECT_FALSE(MayRejoin(rejoin, "Oculus8"));
    EXPECT_EQ(Logged("Shutdown virtual machine request response error received: HTTP/1.1 401"), 1);
    EXPECT_EQ(Logged(std::string(40, 'x')), 0);

    // GetFromAWS is static and is called without this component, so no reference to it is kept.
    NewObject("Leaderboard").Add<AWSTournamentLeaderboardController>().http = http;
    std::vector<std::string> finalists;
    // Waits before returning because the callbacks refer to the local isAnswered. A failure is put
    // in the list as text, so an empty list means an answer without finalists.
    const auto readFinalists = [&] {
        finalists.clear();
        bool isAnswered = false;
        AWSTournamentLeaderboardController::GetFromAWS(
            CloudRegionCode::eu, "Oculus7",
            [&](const std::vector<AWSTournamentLeaderboardEntryDTO>& entries) {
                for (const AWSTournamentLeaderboardEntryDTO& entry : entries) {
                    finalists.push_back(entry.name);
                }
                isAnswered = true;
            },
            [&](const std::string& error) {
                finalists.push_back("failed: " + error);
                isAnswered = true;
            });
        EXPECT_TRUE(StepFramesUntil([&] { return isAnswered; }));
    };
    // The refused shutdown has not finished the tournament, so it has no finalists yet.
    readFinalists();
    EXPECT_THAT(finalists, testing::IsEmpty());

    // With the right key the same call finishes the tournament. The saved players then become the
    // finalists in their saved order, and Oculus7, who could rejoin before, no longer can.
    UseKey(service.Key());
    shutdown.ShutdownVirtualMachine(EuId);
    ASSERT_TRUE(SettleRequests());
    EXPECT_EQ(Logged("Shutdown virtual machine request response received: Tournament 20270130T180000Z-eu finished"), 1);
    readFinalists();
    EXPECT_THAT(finalists, ElementsAre("Botb5f3", "Oculus7", "Oculus12"));
    EXPECT_FALSE(MayRejoin(rejoin, "Oculus7"));
}

} // namespace
} // namespace Halvesk
