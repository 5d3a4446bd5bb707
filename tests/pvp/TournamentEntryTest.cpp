/*
 * Plays a player's ways into a tournament: the main menu's window, rejoining, and the portal in a
 * match, along with the board of finalists and the room browser. A test opens the game a minute
 * before the start, waits in real time for the service's answers, then passes game time until the
 * phase it wants. Where the player is to get in, a hand-driven client creates the room first, and
 * the calls it received show that he arrived. The countdown checks depend on how much game time
 * the waits before them have used.
 */
#include "foundation/rooms/TournamentRoomPropertiesController.h"
#include "foundation/scenes/FadeCameraController.h"
#include "lobby/LobbyFixture.h"
#include "platform/rendering/Camera.h"
#include "platform/system/DateTime.h"
#include "platform/web/Web.h"
#include "platform/widgets/Text.h"
#include "pvp/tournament/TournamentHostingController.h"
#include "pvp/tournament/TournamentLeaderboardController.h"
#include "pvp/tournament/TournamentLeaderboardViews.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "pvp/tournament/entry/BeforeEnrollmentTournamentController.h"
#include "pvp/tournament/entry/JoinTournamentPortal.h"
#include "pvp/tournament/entry/TournamentEntryWindows.h"
#include "pvp/tournament/web/Http.h"
#include "pvp/tournament/web/RejoinDBController.h"
#include "pvp/tournament/web/TournamentHostingDatesGatherer.h"
#include "pvp/tournament/web/TournamentWebSettings.h"
#include "support/TournamentServiceProcess.h"
#include "ui/localization/LanguageChanger.h"
#include "ui/localization/Localizers.h"
#include "ui/menu/TournamentSwitches.h"

#include <thread>

namespace Halvesk {
namespace {

using Entry = BeforeEnrollmentTournamentController;

/// 2027-01-30 17:59:00 UTC, a minute before Europe's tournament.
constexpr std::int64_t EntryLaunch = 1'801'331'940;
// 18:00:00 UTC. With five minutes of enrolment the way in closes at 18:05:00, 360 s after the
// launch, which is why tests pass 61 s to get into enrolment and 61 + 300 s to get beyond it.
constexpr std::int64_t EntryStart = EntryLaunch + 60;
// Spells out EntryStart and the region, so the three have to be changed together.
constexpr const char* EntryTournamentId = "20270130T180000Z-eu";
// Used by the hand-driven host and expected in the player's network settings, so both sides run
// under the same version.
constexpr const char* EntryVersion = "0.1.0-tournament";

// Writes the schedule and hands the path back, so that the call can stand in the service's member
// initializer and the tournament is there before the process starts.
const std::filesystem::path& ScheduledForEntry(const TemporaryFolder& folder) {
    TournamentServiceProcess::Schedule(folder.Path(), "eu", EntryStart, EntryTournamentId);
    return folder.Path();
}

/// A player of a tournament build in the main menu, with the tournament service on loopback and a room server in
/// memory, on which a client by hand may host the tournament room.
class TournamentEntryTest : public LobbyFixture {
protected:
    void Open() {
        LaunchOnline({"--build", "tournament", "--date", DateTime::FromUnixSeconds(EntryLaunch)->ToIso()});
        const std::string address = service.Address();
        // Each setting has one entry per environment, and all are given the same value, so it does
        // not matter which one the build picks. This comes before the main menu opens, so that
        // what the menu asks goes to loopback.
        TournamentWebSettings::Use({.tournamentApi = {address, address, address},
                                    .rejoinDatabase = {address, address, address},
                                    .apiKeys = {service.Key(), service.Key(), service.Key()},
                                    .webClock = address});
        GoToMainMenu();
        entry = Scenes::Find<Entry>(Inactive::Include);
        ASSERT_TRUE(entry);
    }

    /// The service's clock follows the game's, which moves only as it is stepped.
    void Pass(float seconds) {
        for (float passed = 0; passed < seconds; passed += 1) {
            // Whole seconds, then the remainder: 2.5 s are stepped as 1, 1 and 0.5. The service's
            // clock is set after each piece, from a count in milliseconds cut to seconds.
            Step(std::min(1.0f, seconds - passed));
            service.SetClock(Time::UtcNow().time_since_epoch().count() / 1000);
        }
    }

    /// For what an answer of the service brings, which takes real time however fast the frames go: a frame at a time,
    /// so that the game's clocks run no faster than real time while it waits, on a busy machine too.
    bool AwaitService(const std::function<bool()>& condition, float gameSeconds = 30) {
        // The condition is asked before a frame is stepped, so one that already holds costs no
        // game time. The service's clock is not moved here; the next Pass brings it up again.
        for (float passed = 0; passed < gameSeconds; passed += Driver::FrameTime) {
            if (condition()) {
                return true;
            }
            Step(Driver::FrameTime);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asked once more, since the last frame may have brought the answer.
        return condition();
    }

    /// With TOURNAMENT_ENTRY_SHOT set to a path's stem: the player's view of the object, in every language.
    void Picture(const std::string& name, const SceneObject& object, const Vector3& eyeOffset = {}) {
        // Without the variable nothing is stepped. With it, a picture costs 0.4 s of game time,
        // three languages and the way back to English at 0.1 s each, which the countdown checks
        // after it have to bear.
        const char* stem = getenv("TOURNAMENT_ENTRY_SHOT");
        if (!stem) {
            return;
        }
        const Vector3 eye = Camera::Main()->Object().Position() + eyeOffset;
        const Vector3 at = object.Position();
        for (const char* language : {"en", "zh_cn", "kr"}) {
            Scenes::Find<LanguageChanger>(Inactive::Include)->ChangeLanguage(language);
            Step(0.1f);
            Do(fmt::format("screenshot {}-{}-{}.png {} {} {} {} {} {}", stem, name, language, eye.x, eye.y, eye.z, at.x,
                           at.y, at.z));
        }
        // Back to English, so that the checks that follow read the same texts as in a run without
        // pictures.
        Scenes::Find<LanguageChanger>(Inactive::Include)->ChangeLanguage("en");
        Step(0.1f);
    }

    // Must be called before the player tries to get in, as he only joins the room and does not
    // create it.
    WireClient& HostTournament() {
        WireClient& host = strangers.emplace_back(server.Open(), EntryVersion, "eu");
        // Name, lobby and options come from the game's own constants, so the room is the one the
        // player's build looks for.
        host.Send(Wire::EnterRoom{.mayCreate = true,
                                  .name = TournamentHostingController::tournamentRoomName,
                                  .lobby = TournamentHostingController::tournamentLobby,
                                  .options = TournamentRoomPropertiesController::GetDefaultTournamentRoomOptions(),
                                  .player = {0, "Host", {}}});
        server.Wait(0);
        return host;
    }

    /// The cover over the window while the player is on his way in.
    static bool IsJoiningScreenShown() {
        // Inactive objects are included, so a screen that is switched off is found and judged by
        // its overlay. A scene without one counts as not shown.
        const Ref<PlayerTournamentJoiningScreenController> screen =
            Scenes::Find<PlayerTournamentJoiningScreenController>(Inactive::Include);
        return screen && screen->overlay->IsActive();
    }

    TemporaryFolder folder;
    // Its initializer uses the folder, so it must stay declared after it; it is also destroyed
    // first.
    TournamentServiceProcess service{ScheduledForEntry(folder), EntryLaunch};
    // Empty until Open has found it in the main menu.
    Ref<Entry> entry;
};

TEST_F(TournamentEntryTest, ThePlayerEntersThroughTheDisclaimerOnceEnrolmentOpens) {
    Open();
    ASSERT_TRUE(AwaitService([this] {
        return entry->IsAnyNextTournamentPlanned() && Shows(LocalizedStringsCore::lbNextTournamentStartsIn);
    }));
    // Only the first digit of the seconds is compared: the launch is 60 s ahead of the start, and
    // the wait above may have used some of them, but fewer than ten may be left out of the
    // fifties.
    EXPECT_TRUE(Shows("0d 00h 00m 5")) << "under a minute to the start";
    EXPECT_FALSE(HasButton("Join"));
    Picture("before", entry->Object());

    // One second more than the minute to the start, so enrolment is open however little time the
    // wait took. Just under five minutes are left then, hence the "04m 5" below.
    Pass(61);
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbJoiningEndsIn));
    EXPECT_TRUE(Shows("0d 00h 04m 5"));
    WireClient& host = HostTournament();
    Picture("enrolment", entry->Object());
    Click("Join");
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbDisclaimer));
    // Continue is clicked once without the agreement, which must neither start the joining nor
    // cover the window.
    Click("Continue");
    EXPECT_TRUE(Shows(LocalizedStringsCore::txtMustAgree)) << "nobody enters without agreeing";
    Picture("disclaimer", entry->Object());
    EXPECT_FALSE(entry->IsJoining());
    EXPECT_FALSE(IsJoiningScreenShown());

    Click("Agreement");
    EXPECT_FALSE(Shows(LocalizedStringsCore::txtMustAgree));
    Click("Continue");
    Until("Loaded scene: TournamentMenu #####");
    EXPECT_EQ(Network::Settings().applicationVersion, EntryVersion);
    EXPECT_EQ(Network::CurrentLobby(), TournamentHostingController::tournamentLobby);
    // Gives the player's call time to reach the host's client before its messages are taken.
    Step(1);
    const std::vector<Wire::Call> calls = host.Take<Wire::Call>();
    EXPECT_TRUE(std::ranges::find(calls, Wire::NameHash("RPCAddNewPlayer"), &Wire::Call::nameHash) != calls.end());
    EXPECT_TRUE(TournamentLeaderboardController::Id().starts_with("Oculus"));
    // Two clients are in the room, but the hand-driven host has not announced itself as a player,
    // so the count is one.
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbPlayersCountDescription + ": 1"));
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbEnrollmentEndsDescription + ": 4:"));
    Picture("hall", Scenes::Find<TournamentLobbyMenuController>(Inactive::Include)->Object());
}

TEST_F(TournamentEntryTest, AJoinWhoseConnectionFailsFadesBackInToTheDisconnectionNotice) {
    Open();
    ASSERT_TRUE(AwaitService([this] { return entry->IsAnyNextTournamentPlanned(); }));
    Pass(61);
    ASSERT_TRUE(Shows(LocalizedStringsCore::lbJoiningEndsIn));
    // Static, so that callbacks without captures can write to it.
    static bool isCoveredWhileConnecting = false;
    // An empty connection stands for a failed one. The cover is looked at inside the connector, as
    // that is the moment when the player is on his way; after the failure it must be gone again.
    NetworkRuntime::SetConnector([](std::string_view) {
        isCoveredWhileConnecting = IsJoiningScreenShown();
        return std::unique_ptr<Connection>();
    });
    Click("Join");
    Click("Agreement");
    static bool hasFadedIn = false;
    // Added just before Continue, so that fades from opening the menu are not taken for the one
    // this test waits for.
    FadeCameraController::OnFadedIn.Add([] { hasFadedIn = true; });
    Click("Continue");
    Step(2);
    EXPECT_FALSE(entry->IsJoining());
    EXPECT_TRUE(hasFadedIn) << "the view does not stay black";
    EXPECT_TRUE(isCoveredWhileConnecting) << "the window is covered while he is on his way";
    EXPECT_FALSE(IsJoiningScreenShown()) << "and no longer once the way in has failed";
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbYouWereDisconnected));
    EXPECT_TRUE(HasButton("Join")) << "and he may try again";
}

TEST_F(TournamentEntryTest, AQualifiedPlayerMayRejoinOnceEnrolmentIsOver) {
    Open();
    ASSERT_TRUE(AwaitService([this] { return entry->IsAnyNextTournamentPlanned(); }));
    // 361 s after the launch, a second past the end of enrolment. The player is not known as
    // qualified yet, so he is offered nothing.
    Pass(61 + 300);
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbNoTournamentPlanned));
    EXPECT_FALSE(HasButton("Rejoin"));

    // The host posts the qualified players of the first division, this one among them.
    RejoinDBController& rejoin = *Scenes::Find<RejoinDBController>();
    // The names are run together in one string without a separator, this player's id last.
    rejoin.RequestSaveQualifiedPlayers("eu", EntryTournamentId,
                                       "OculusRobin" + TournamentLeaderboardController::GetPlayerID());
    ASSERT_TRUE(AwaitService([this] { return entry->CanRejoinTournament(); }));
    // A moment for the window to show what the service has just answered.
    Step(0.1f);
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbTournamentOngoing));
    EXPECT_TRUE(HasButton("Rejoin"));
    Picture("rejoin", entry->Object());
}

TEST_F(TournamentEntryTest, TheBestArchersBoardShowsTheFinalistsOfTheLastTournament) {
    Open();
    const Ref<LastTournamentLeaderboardController> board = Scenes::Find<LastTournamentLeaderboardController>();
    ASSERT_TRUE(board);
    // The answer has arrived once the list is switched on, and an empty one counts as an answer
    // too: the list shows, but no row has a medal.
    ASSERT_TRUE(AwaitService([&board] { return board->bestArchersParent->IsActiveSelf(); }));
    EXPECT_FALSE(Shows(LocalizedStringsCore::lbLoadingLeaderboard));
    EXPECT_TRUE(std::ranges::none_of(board->playerSpotList, [](const auto& row) {
        return row->goldMedal->IsActiveSelf();
    })) << "no tournament has finished";

    // The host posts the final's four, this player among them, and finishes the tournament.
    Pass(61 + 300);
    const std::string local = TournamentLeaderboardController::GetPlayerID();
    // An object with its own controllers plays the host within the player's game. Their http is
    // assigned before the first request, which is sent through it.
    SceneObject& host = Scenes::Active().Add("Host's clients");
    auto& rejoin = host.Add<RejoinDBController>();
    rejoin.http = Scenes::Find<Http>();
    rejoin.RequestSaveQualifiedPlayers("eu", EntryTournamentId, "OculusRobin" + local + "OculusTuck" + "OculusMarian");
    // With no request open the finalists have been answered for. Only then is the tournament
    // finished, so that the two requests cannot overtake each other.
    ASSERT_TRUE(AwaitService([] { return Web::OpenCount() == 0; }));
    auto& shutdown = host.Add<TournamentVirtualMachineShutdownController>();
    shutdown.http = rejoin.http;
    shutdown.ShutdownVirtualMachine(EntryTournamentId);
    ASSERT_TRUE(AwaitService([] { return Web::OpenCount() == 0; }));

    // A player who comes to the menu now sees them.
    board->Object().SetActive(false);
    // Switching the board off and on makes it load again, which the loading text shows at once.
    board->Object().SetActive(true);
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbLoadingLeaderboard));
    ASSERT_TRUE(AwaitService([&board] { return board->bestArchersParent->IsActiveSelf(); }));
    EXPECT_TRUE(Shows("OculusRobin"));
    EXPECT_TRUE(Shows("OculusMarian"));
    const std::vector<Ref<TournamentTopPlayerSpot>>& rows = board->playerSpotList;
    // The rows keep the order in which the names were posted: OculusRobin, this player,
    // OculusTuck, OculusMarian. So this player is in the second row, index 1.
    EXPECT_EQ(rows[1]->playerNameSpot->text, local);
    EXPECT_EQ(rows[1]->playerNameSpot->color, rows[1]->localPlayerColor) << "his own line stands out";
    EXPECT_EQ(rows[0]->playerNameSpot->color, rows[0]->remotePlayerColor);
    // The host uploads no scores: the service lists the finalists best first, unranked and uncounted, so the board
    // ranks them by their places and leaves the numbers it was not told as dashes.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(rows[i]->rankSpot->text, fmt::format("{}.", i + 1));
        EXPECT_EQ(rows[i]->playerStageSpot->text, "-");
        EXPECT_EQ(rows[i]->playerKillsSpot->text, "-");
        EXPECT_EQ(rows[i]->goldMedal->IsActiveSelf(), i == 0);
        EXPECT_EQ(rows[i]->silverMedal->IsActiveSelf(), i == 1);
        EXPECT_EQ(rows[i]->bronzeMedal->IsActiveSelf(), i == 2);
    }
    EXPECT_FALSE(rows[3]->unqualifiedSprite->IsActiveSelf()) << "the fourth has no mark on this board";
    // Four finalists were posted, so the fifth row stays empty.
    EXPECT_EQ(rows[4]->playerNameSpot->text, "");
    Picture("best-archers", board->Object());

    // Without the service, the board says so.
    TournamentWebSettings::Use({.tournamentApi = {"http://127.0.0.1:1", "http://127.0.0.1:1", "http://127.0.0.1:1"}});
    // The board is reloaded as before, now with an address at which the test counts on nothing
    // answering.
    board->Object().SetActive(false);
    board->Object().SetActive(true);
    ASSERT_TRUE(AwaitService([&board] { return board->errorIndicatorText->Object().IsActiveSelf(); }));
    // The localized message stands on a line of its own, with the details after the line break.
    EXPECT_TRUE(board->errorIndicatorText->text.starts_with(LocalizedStringsCore::txtLoadingError + "\n"));
    EXPECT_FALSE(board->bestArchersParent->IsActiveSelf());
}

TEST_F(TournamentEntryTest, TheRoomBrowserIsTheLobbyOfABuildWithTournaments) {
    Open();
    OpenBrowser();
    ASSERT_TRUE(AwaitService([this] { return HasButton("Refresh"); }));
    EXPECT_TRUE(Scenes::Find<LobbyWithTournamentLocalizer>());
    EXPECT_FALSE(Scenes::Find<LobbyWithoutTournamentLocalizer>()) << "the plain lobby's buttons stay hidden";
    // Exactly one button of this name means that the two kinds of lobby are not shown on top of
    // each other.
    const Json buttons = Do("buttons")["buttons"];
    EXPECT_EQ(std::ranges::count_if(buttons, [](const Json& button) { return button["name"] == "Refresh"; }), 1);
}

TEST_F(TournamentEntryTest, APlayerInAMatchShootsThePortalAndArrivesInTheHall) {
    Open();
    EnterMatch();
    Click("Start");
    Until("##### Wave 1 ");
    const Ref<JoinTournamentPopUpController> portal = Scenes::Find<JoinTournamentPopUpController>();
    ASSERT_TRUE(portal) << "a tournament build has it in its matches";
    ASSERT_TRUE(AwaitService([&portal] { return portal->IsTournamentFound(); }));
    // The tournament is found before its start, so reaching the first wave and getting the answer
    // must together take less than the minute left.
    EXPECT_FALSE(portal->IsPopUpVisible()) << "enrolment is not open yet";

    Pass(61);
    ASSERT_TRUE(portal->IsPopUpVisible());
    // The portal needs its opening time before its text can be read and its middle shot at; the
    // 0.2 s are a margin.
    Step(JoinTournamentPortalAnimator::openingSeconds + 0.2f);
    EXPECT_TRUE(Shows(LocalizedStringsCore::txtShootToJoin));
    // The portal's timer runs for one minute, not for the five of enrolment. More than 40 s must
    // be left, so the portal may have been open for less than 20 s by now.
    const int left = std::stoi(portal->Timer());
    EXPECT_TRUE(left > 40 && left < 60) << portal->Timer() << ": it counts the minute down";
    EXPECT_TRUE(Shows(portal->Timer()));
    Picture("portal", *portal->popUpGameObject, {0, 0, -2});

    WireClient& host = HostTournament();
    // Taken once and used for both shots, as the portal stays in its place while the question is
    // answered.
    const Vector3 middle = portal->popUpGameObject->GetInChildren<JoinTournamentPortalAnimator>()->Object().Position();
    Shoot(middle);
    Step(1);
    ASSERT_TRUE(Shows(LocalizedStringsCore::txtAreYouSureYouWantToJoinTournament));
    const SceneObject& eyes = Camera::Main()->Object();
    const SceneObject& question = Scenes::Find<JoiningToTournamentConfirmationController>()->Object();
    // The dot product of two unit vectors is the cosine of the angle between them; 0.99 allows
    // about 8 degrees off the line of sight.
    EXPECT_GT(Dot(Normalized(question.Position() - eyes.Position()), eyes.Forward()), 0.99f)
        << "the question stands where the player looks, not where the menu stands";
    if (const char* stem = getenv("TOURNAMENT_ENTRY_SHOT")) {
        for (const char* language : {"en", "zh_cn", "kr"}) {
            Scenes::Find<LanguageChanger>(Inactive::Include)->ChangeLanguage(language);
            Do(fmt::format("screenshot {}-confirmation-{}.png", stem, language));
        }
        Scenes::Find<LanguageChanger>(Inactive::Include)->ChangeLanguage("en");
    }
    // Declining closes only the question. The portal has to remain, because the second shot is
    // aimed at it.
    Click("No");
    EXPECT_FALSE(Shows(LocalizedStringsCore::txtAreYouSureYouWantToJoinTournament));
    EXPECT_TRUE(portal->IsPopUpVisible()) << "the portal keeps counting";

    Shoot(middle);
    Step(1);
    Click("Yes");
    // The way leads out of the match through the main menu and on into the hall without another
    // click, so both scenes are awaited in this order.
    Until("Loaded scene: MainMenu #####");
    Until("Loaded scene: TournamentMenu #####", 20);
    Step(1);
    const std::vector<Wire::Call> calls = host.Take<Wire::Call>();
    EXPECT_TRUE(std::ranges::find(calls, Wire::NameHash("RPCAddNewPlayer"), &Wire::Call::nameHash) != calls.end());
    EXPECT_TRUE(Shows(LocalizedStringsCore::lbYouAreEnrolledDescription));
    // The flag is static and so outlives the change of scenes that carries the player from the
    // match to the hall. It must be down again once he has arrived, or a later disconnection could
    // find it still set.
    EXPECT_FALSE(Entry::shouldJoinTournamentAfterDisconnection);
}

} // namespace
} // namespace Halvesk
