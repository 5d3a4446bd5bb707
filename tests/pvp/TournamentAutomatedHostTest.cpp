/*
 * Runs the unattended host's build against a room server and a tournament service on loopback, and
 * checks what it logs, which window it opens and what the service records. The main fixture writes
 * the configuration files, launches the host and steps it, with two clocks to keep together: the
 * game's calendar, which moves as time is stepped, and the service's, which the tests push after
 * it. The longest test follows one tournament from its planning through hosting and its end to the
 * report that finishes it. The rest cover a refused key, the settings panel, the choice of
 * environment, the bot's name and the testers' scene.
 */
#include "content/scenes/TournamentScene.h"
#include "devtools/tournament/TournamentTestingBotController.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/system/DateTime.h"
#include "platform/widgets/Text.h"
#include "pvp/tournament/TournamentGameStateController.h"
#include "pvp/tournament/TournamentTimeController.h"
#include "pvp/tournament/host/TournamentHostingAutoInputController.h"
#include "pvp/tournament/host/TournamentMasterWindows.h"
#include "pvp/tournament/web/AWSTournamentLeaderboardController.h"
#include "pvp/tournament/web/TournamentWebSettings.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/TournamentServiceProcess.h"

#include <fmt/format.h>

#include <thread>

namespace Halvesk {
namespace {

using testing::HasSubstr;
using testing::Not;
using MasterType = TournamentMasterWindow::Type;

/// 2027-03-02 12:00:00 UTC.
constexpr std::int64_t Start = 1'803'988'800;
// Six minutes after the launch. The host connects five minutes ahead of a start, so for this one
// it does so a minute in, at 12:01:00.
constexpr std::int64_t UsStart = Start + 360;
// The start in compact UTC form with the region after it. The service lists the tournament under
// this id, so it has to change together with UsStart.
constexpr const char* UsId = "20270302T120600Z-us";

TEST(TournamentBotTest, IsNamedByItsBuildsPrefixAndTheNumberAfterItsSwitch) {
    using Bot = TournamentTestingBotController;
    EXPECT_EQ(Bot::BotName("Practice archer", {"quiverfall", "-botname", "7"}), "Practice archer 7");
    // The word after the switch is used as it stands, digits or not, and the other switches have
    // no say: "Ada" is taken, the seed's "1" is not.
    EXPECT_EQ(Bot::BotName("P", {"quiverfall", "--build", "tournament-bot", "-botname", "Ada", "--seed", "1"}),
              "P Ada");
    // Without a value, or without the switch, a number from 1 to 99999.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"quiverfall"}, std::vector<std::string>{"quiverfall", "-botname"}}) {
        const std::string name = Bot::BotName("P", arguments);
        ASSERT_TRUE(name.starts_with("P ")) << name;
        // Dropping two characters removes the "P " checked above. Text without a number at its
        // head makes stoi throw, which fails the test as well.
        const int number = std::stoi(name.substr(2));
        EXPECT_GE(number, 1);
        EXPECT_LE(number, 99999);
    }
}

/// The host's build, unattended, against the room server and the tournament service on loopback.
class TournamentAutomatedHostTest : public GameTest {
protected:
    // An empty key stands for the service's own, with which the host's report is accepted; another
    // key goes into the settings as given. A failed ASSERT_TRUE in here ends only this function,
    // and the test that called it goes on.
    void LaunchHost(const std::string& key) {
        // The starts lie ten minutes ahead, six minutes ahead and one minute back. The nearest
        // coming one is neither the first nor the last scheduled, so hosting it shows that the
        // dates are compared. The schedule is written before the service starts.
        TournamentServiceProcess::Schedule(serviceFolder.Path(), "eu", Start + 600);
        TournamentServiceProcess::Schedule(serviceFolder.Path(), "us", UsStart);
        TournamentServiceProcess::Schedule(serviceFolder.Path(), "asia", Start - 60);
        service.emplace(serviceFolder.Path(), Start);
        const std::string address = service->Address();
        // One process plays the API, the rejoin database and the clock, so argument 0, its
        // address, fills three places. Doubled braces are how fmt writes a single one.
        ASSERT_TRUE(
            Files::Replace(dataFolder.Path() / "web-services.json",
                           fmt::format(R"({{"tournamentApi": {{"Prod": "{0}"}}, "rejoinDatabase": {{"Prod": "{0}"}},
                            "apiKeys": {{"Prod": "{1}"}}, "webClock": "{0}"}})",
                                       address, key.empty() ? service->Key() : key)));
        // Short phases keep a whole tournament within a few stepped minutes: 60 s of enrolment, 5
        // s of first preparation and a 60 s game are over 125 s after the start.
        ASSERT_TRUE(Files::Replace(timetable,
                                   R"({"enrollmentSeconds": 60, "firstPreparationSeconds": 5, "preparationSeconds": 5,
                                       "gameSeconds": 60, "matchMinutes": 1, "closeServerDelaySeconds": 20})"));
        // The date is the moment the service was started with, so both clocks begin at 12:00:00.
        Launch({"--build", "tournament-host", "--server", server.Address(), "--date",
                DateTime::FromUnixSeconds(Start)->ToIso(), "--tournament-timetable", timetable.string()});
        Until("Loaded scene: TournamentMenu #####");
    }

    // With no window open the result is -1 cast to the type, so the caller's comparison fails and
    // no null window is read. The count is checked with EXPECT_EQ because the ASSERT macros need a
    // function that returns nothing.
    MasterType OpenedWindow() {
        const std::vector<Ref<TournamentMasterWindowsSwitcher>> switchers =
            Scenes::FindAll<TournamentMasterWindowsSwitcher>();
        EXPECT_EQ(switchers.size(), 1u);
        const Ref<TournamentMasterWindow> window = switchers.empty() ? nullptr : switchers[0]->OpenedWindow();
        return window ? window->WindowType() : static_cast<MasterType>(-1);
    }

    /// Hosting, as the schedule's earliest coming tournament wants.
    void AwaitHosting() {
        // Counted from the launch, 90 s reach 12:01:30, past the 12:01:00 at which the host may
        // connect.
        ASSERT_TRUE(StepWithTheService([] { return Network::InRoom(); }, 90));
        EXPECT_EQ(Network::CurrentRoom()->Name(), "Tournament");
        EXPECT_TRUE(Network::IsMaster());
        EXPECT_THAT(Network::CurrentRegion(), testing::StartsWith("us"));
        EXPECT_EQ(OpenedWindow(), MasterType::AfterHosting);
    }

    /// With the service's clock on the game's calendar, as a party's is.
    [[nodiscard]] bool StepWithTheService(const std::function<bool()>& condition, float seconds) {
        // The service's clock is set before each second is stepped, so it trails the game's by
        // about a second. A condition that comes true ends the wait early; with zero seconds
        // nothing is stepped, the condition is not asked and the result is false.
        for (float stepped = 0; stepped < seconds; stepped += 1) {
            service->SetClock(DateTime::UtcNow().ToUnixSeconds());
            if (StepUntil(condition, 1)) {
                return true;
            }
        }
        return false;
    }

    // The time the tournament's phases are counted with, in Unix seconds. It is read apart from
    // DateTime::UtcNow, the game's calendar, because the two can differ once the service's clock
    // is moved.
    static std::int64_t HostsClock() {
        return DateTime::FromDate(TournamentTimeController::StoredDateTime())->ToUnixSeconds();
    }

    ServerProcess server;
    TemporaryFolder serviceFolder;
    // Optional, because LaunchHost has to write the schedule before the process starts. Being
    // declared after the folder, it is destroyed before it.
    std::optional<TournamentServiceProcess> service;
    std::filesystem::path timetable = dataFolder.Path() / "timetable.json";
};

// The checks follow one run in order and lean on the time already stepped. From 12:01:00 there are
// 300 s to the start, then 60 s of enrolment, 5 s of preparation and a 60 s game, 425 s in all,
// which the 450 s allowed for the end cover.
TEST_F(TournamentAutomatedHostTest, HostsTheEarliestComingTournamentFromFiveMinutesAheadAndReportsItsEndWithTheKey) {
    LaunchHost("");
    Until("Next planned tournament: 2027-03-02T12:06:00Z us");
    EXPECT_EQ(Logged("Next tournament dates count: 2"), 1) << "the tournament of the past is not planned";
    EXPECT_FALSE(Network::InRoom()) << "the hall opens outside any room";
    EXPECT_EQ(Network::Settings().applicationVersion, "0.1.0-tournament");
    EXPECT_EQ(OpenedWindow(), MasterType::BeforeConnectedToPhoton);
    // This stops a little short of 12:01:00, so a connection found now would have come too early.
    Step(55);
    EXPECT_FALSE(Network::IsConnected()) << "five minutes ahead is not yet";
    AwaitHosting();
    EXPECT_GE(DateTime::UtcNow().ToUnixSeconds(), UsStart - 300);
    EXPECT_EQ(DateTime::FromDate(TournamentTimeController::nextTournamentDate)->ToUnixSeconds(), UsStart);

    // Nobody came: the first division finds no group and ends it, and the finish goes out after the host's delay.
    ASSERT_TRUE(StepWithTheService(
        [] { return TournamentGameStateController::TournamentGameState() == TournamentGameStateType::End; }, 450));
    Until("Waiting to close server");
    // The timetable's closing delay is 20 s: after 15 s the request must not be out yet, and the
    // 10 s allowed next reach 25 s.
    Step(15);
    EXPECT_EQ(Logged("Shutdown virtual machine for tournament id"), 0);
    Until(std::string("Shutdown virtual machine for tournament id: ") + UsId, 10);
    Until("Shutdown virtual machine request response received", 10);
    EXPECT_THAT(TournamentServiceProcess::Show(serviceFolder.Path()),
                HasSubstr(std::string(UsId) + "  us    2027-03-02 12:06:00  finished"));
    // Longer than the 20 s delay, so a second request after another such delay would show in the
    // count.
    Step(30);
    EXPECT_EQ(Logged("Shutdown virtual machine for tournament id"), 1) << "once";

    // The host's clock is the service's, and goes on by itself between the readings of its "date" header.
    const std::int64_t later = DateTime::UtcNow().ToUnixSeconds() + 3600;
    // By its own counting the host could not gain an hour in the 130 s allowed, so only a new
    // reading from the service can meet the condition.
    service->SetClock(later);
    ASSERT_TRUE(StepUntil([later] { return HostsClock() >= later && HostsClock() < later + 5; }, 130));
    std::string output;
    EXPECT_EQ(service->Stop(output), 0);
    EXPECT_THAT(output, Not(HasSubstr(service->Key())));
    // The service has stopped, so these ten seconds can come only from the host's own counting.
    // The tolerance of one allows for both readings being whole seconds.
    const std::int64_t before = HostsClock();
    Step(10);
    EXPECT_NEAR(HostsClock() - before, 10, 1);
}

// The key matters only for the closing request: the room still opens as in the full run, and the
// service's list must stay without a finished tournament.
TEST_F(TournamentAutomatedHostTest, AWrongKeyIsRefusedAndLoggedWithoutTheKey) {
    const std::string wrongKey(40, 'k');
    LaunchHost(wrongKey);
    AwaitHosting();
    // Setting the end by hand skips the tournament itself, as the host reacts to the state however
    // it was reached. The 40 s below cover the 20 s closing delay and the answer.
    TournamentGameStateController::SetTournamentGameState(TournamentGameStateType::End);
    Until("Shutdown virtual machine request response error received: HTTP/1.1 401", 40);
    EXPECT_EQ(Logged(wrongKey), 0);
    EXPECT_THAT(TournamentServiceProcess::Show(serviceFolder.Path()), Not(HasSubstr("  finished")));
}

TEST_F(TournamentAutomatedHostTest, TheSettingsPanelSetsTheDateAndTheLengthsUnlessAFieldIsWrong) {
    LaunchHost("");
    const std::vector<Ref<TournamentMasterSettingsWindowController>> panels =
        Scenes::FindAll<TournamentMasterSettingsWindowController>();
    ASSERT_EQ(panels.size(), 1u);
    TournamentMasterSettingsWindowController& panel = *panels[0];
    // More than an hour on purpose: the field shows 90 mod 60 = 30. Filling the fields only
    // displays the duration, which is still 90 minutes further down.
    TournamentTimeController::gameDuration = std::chrono::minutes(90);
    panel.FillFields();
    EXPECT_EQ(panel.tournamentMatchInputField->text, "30") << "the minutes part of an hour and a half";

    // Values go in by position, so the fields must stand in this order: the date from year to
    // second, then enrolment, preparation and match. At most nine values may be given.
    const auto fill = [&panel](const std::vector<std::string>& values) {
        const Ref<Text> fields[] = {panel.tournamentYearInputField,       panel.tournamentMonthInputField,
                                    panel.tournamentDayInputField,        panel.tournamentHourInputField,
                                    panel.tournamentMinuteInputField,     panel.tournamentSecondInputField,
                                    panel.tournamentEnrollmentInputField, panel.tournamentPreparationInputField,
                                    panel.tournamentMatchInputField};
        for (std::size_t i = 0; i < values.size(); ++i) {
            fields[i]->text = values[i];
        }
        panel.OnSetButtonClick();
    };
    const TournamentTimeController::Date date = TournamentTimeController::nextTournamentDate;
    // The three lengths are valid here, yet enrolment keeps the timetable's 60 s and does not
    // become 9 minutes: a date that cannot be made stops the whole input.
    fill({"2027", "13", "1", "18", "0", "0", "9", "9", "9"});
    EXPECT_EQ(TournamentTimeController::nextTournamentDate, date) << "month 13 changes nothing";
    EXPECT_EQ(TournamentTimeController::enrollmentDuration, std::chrono::seconds(60));

    // The fields take effect from first to last. The date and the 12 minutes are accepted, "x" is
    // no number, and the valid 9 behind it is not reached, so the match keeps its 90 minutes.
    fill({"2027", "4", "2", "18", "30", "5", "12", "x", "9"});
    EXPECT_EQ(DateTime::FromDate(TournamentTimeController::nextTournamentDate)->ToIso(), "2027-04-02T18:30:05Z");
    EXPECT_EQ(TournamentTimeController::enrollmentDuration, std::chrono::minutes(12));
    EXPECT_EQ(TournamentTimeController::preparationDuration, std::chrono::seconds(5)) << "from the wrong field on";
    EXPECT_EQ(TournamentTimeController::gameDuration, std::chrono::minutes(90));
    EXPECT_EQ(TournamentTimeController::firstPreparationDuration, std::chrono::seconds(5));

    // The host's windows by hand: a refused room creation shows its error, and leads back.
    const Ref<TournamentMasterWindowsSwitcher> switcher = Scenes::FindAll<TournamentMasterWindowsSwitcher>()[0];
    switcher->OpenWindow(MasterType::BeforeHosting);
    // Opening the window that is already open must leave it open, not toggle it.
    switcher->OpenWindow(MasterType::BeforeHosting);
    EXPECT_EQ(OpenedWindow(), MasterType::BeforeHosting);
    // This test never steps to the time at which the host connects, so the client cannot create a
    // room yet.
    Click("Create");
    EXPECT_EQ(OpenedWindow(), MasterType::CreatingRoomError);
    EXPECT_TRUE(Shows("CreateRoom failed. Client is not on Master Server or not yet ready to call operations"));
    Click("Back");
    EXPECT_EQ(OpenedWindow(), MasterType::BeforeHosting);
}

/// The host's hall, opened without a service to talk to.
class TournamentHostHallTest : public GameTest {};

// The two addresses differ so that the result tells which environment was used. The setter's own
// field is changed to Dev at the end, and the address must remain that of Prod.
TEST_F(TournamentHostHallTest, TheHostsContentsNameTheServicesEnvironmentWhichStaysTheBuildsWhateverTheyName) {
    ASSERT_TRUE(
        Files::Replace(dataFolder.Path() / "web-services.json",
                       R"({"tournamentApi": {"Prod": "https://prod.invalid/", "Dev": "https://dev.invalid/"}})"));
    Launch({"--build", "tournament-host"});
    Until("Loaded scene: TournamentMenu #####");
    // Inactive objects are searched too, so the count of one also rules out a second setter under
    // contents that are switched off.
    const std::vector<Ref<AWSEndpointTypeSetterForMaster>> setters =
        Scenes::FindAll<AWSEndpointTypeSetterForMaster>(Inactive::Include);
    ASSERT_EQ(setters.size(), 1u);
    AWSEndpointTypeSetterForMaster& setter = *setters[0];
    EXPECT_EQ(&setter.Object(), Scenes::Find<TournamentHostPlayerMenuSwitcher>()->masterSceneContents);
    EXPECT_TRUE(setter.Object().IsActive()) << "the host is shown his own contents";
    EXPECT_EQ(setter.awsEndpointType, AWSEndpointType::Prod) << "the host's build talks to production";

    setter.awsEndpointType = AWSEndpointType::Dev;
    EXPECT_EQ(TournamentWebSettings::BaseAddress(), "https://prod.invalid/");
}

/// The testers' scene of the tournament service's client, in a development build.
class TournamentWebTestersTest : public GameTest {};

TEST_F(TournamentWebTestersTest, SetASampleTournamentAndReadTheFinalistsFromTheService) {
    // Declared before the service, so it outlives the process that works in it.
    const TemporaryFolder serviceFolder;
    TournamentServiceProcess service(serviceFolder.Path(), Start);
    ASSERT_TRUE(
        Files::Replace(dataFolder.Path() / "web-services.json",
                       fmt::format(R"({{"tournamentApi": {{"Dev": "{0}"}}, "webClock": "{0}"}})", service.Address())));
    Launch({"--build", "development"});
    GoToMainMenu();
    Scenes::Load(TournamentWebTestersScene);
    Until("Loaded scene: TournamentWebTesters #####");
    Until(R"("name": "one")");
    EXPECT_EQ(Logged("REVozaLeaderboardTester json: "), 1);

    Click("TestSaving");
    // The id is the timestamp, a colon and the region; 1798560000 is 2026-12-29 16:00:00 UTC.
    EXPECT_EQ(AWSTournamentLeaderboardController::tournamentId, "1798560000:eu");
    EXPECT_EQ(AWSTournamentLeaderboardController::tournamentEpochTimestamp, "1798560000");
    Click("TestGetting");
    // The service's answer takes real time, however fast the frames go.
    for (int wait = 0; wait < 200 && Logged("Get AWS tournament leaderboard response: []") == 0; ++wait) {
        Step(0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(Logged("Get AWS tournament leaderboard response: []"), 1);
    EXPECT_EQ(Logged("received players:"), 1) << "no tournament has finished";
}

} // namespace
} // namespace Halvesk
