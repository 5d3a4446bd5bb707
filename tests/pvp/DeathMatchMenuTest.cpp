/*
 * Follows the deathmatch menu and its displays through a whole match, from the start button to the
 * vote. The fixture builds the match objects first, then adds the displays from a layout, and
 * lastly puts the match into its menu state. Tests press the window's buttons through its
 * controller, move time on with Step, and look at which parts are shown and what they say. Sizes
 * and places are compared with the same layout that built them.
 */
#include "content/scenes/ui/DeathMatchDisplays.h"
#include "coop/pause/PauseController.h"
#include "foundation/match/MatchSceneController.h"
#include "foundation/time/Timer.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "pvp/match/DeathMatchController.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "pvp/pause/DeathMatchPauseMenu.h"
#include "pvp/scoreboards/DeathMatchScoreboard.h"
#include "pvp/scoreboards/DeathMatchTournamentScoreboadAdjuster.h"
#include "support/SceneTest.h"
#include "ui/localization/LocalizedStringsCore.h"
#include "ui/match/PauseWindowDController.h"
#include "ui/match/TextRepeater.h"

#include <algorithm>

namespace Halvesk {
namespace {

/// A master alone in a deathmatch of one minute, with the menu at a waiting area at the origin.
class DeathMatchMenuTest : public SceneTest {
protected:
    DeathMatchMenuTest() {
        // Fixed words, so that the tests can spell out whole lines without depending on a
        // language.
        LocalizedStringsCore::lbTimeLeft = "Time left";
        LocalizedStringsCore::lbTheGameWillStartIn = "Starting in";
        Network::SetOffline(true);
        Network::CreateRoom("Test");
        NewObject("Pause").Add<PauseController>();
        Spawn([this](SceneObject& root) {
            root.Add<NetworkView>();
            root.Add<MatchSceneController>();
            auto& clock = root.Add<DeathMatchGameTimeController>();
            // In minutes: the scoreboard shows it as 01:00, and a step of 60 seconds plays the
            // match to its end.
            clock.fullGameTime = 1;
            clock.timerFromGameStartButtonClick = root.AddChild("Start").Add<Timer>();
            clock.timerInGame = root.AddChild("Match").Add<Timer>();
            clock.timerRestartGame = root.AddChild("Restart").Add<Timer>();
            match = root.Add<DeathMatchController>();
            match->gameTimeController = clock;
        });
        AddDeathMatchDisplays(Scenes::Active(), layout);
        // The menu comes with the displays, so it can be looked up only once they have been added.
        menu = Scenes::Find<DeathMatchPauseMenu>();
        StepFrames();
        // Frames run before this so that the new components have started, and after it so that the
        // menu and its texts catch up with the state.
        match->SetMenuState();
        StepFrames();
    }

    DeathMatchGameTimeController& Clock() const { return *match->gameTimeController; }
    bool IsWindowOpen() const { return menu->pauseWindow->IsActiveSelf(); }
    bool IsShown(const Ref<SceneObject>& part) const { return part->IsActive(); }
    /// The lines that the pause window shows besides its captions and the standings.
    std::vector<std::string> WindowTexts() const {
        std::vector<std::string> shown;
        for (const Ref<TextRepeater>& repeater : menu->pauseWindow->GetAll<TextRepeater>()) {
            // Copies on inactive objects are left out, so the result holds what a player could
            // read at this moment.
            if (repeater->copy->Object().IsActive()) {
                shown.push_back(repeater->copy->text);
            }
        }
        // Sorted, so that comparisons do not depend on the order in which the repeaters are found.
        std::ranges::sort(shown);
        return shown;
    }

    DeathMatchMapLayout layout{
        .waitingArea = {.floor = {}},
        // Twice the reading distance ahead, so twice the size; the others beside it.
        .pauseWindow = {{0, 3.4f, 10.8f}},
        .scoreboard = {{-12, 5, 10}, Euler(0, -30, 0)},
        .countdownDisplay = {{0, 9, 16}},
    };
    // Set while the match object is spawned, whereas the menu is looked up after the displays
    // exist. Both are in place before a test body begins.
    Ref<DeathMatchController> match;
    Ref<DeathMatchPauseMenu> menu;
};

TEST_F(DeathMatchMenuTest, StandsWhereTheLayoutSaysAndAsLargeAsItsDistanceAsks) {
    EXPECT_THAT(menu->pauseWindow->Position(), IsNear(layout.pauseWindow.position));
    // The window is 10.8 ahead and the reading distance is 5.4, so the base scale of 0.005 is
    // doubled.
    EXPECT_NEAR(menu->pauseWindow->Scale().x, 2 * 0.005f, 1e-5f);

    // The time text sits two levels below the board, so its grandparent carries the place and the
    // scale.
    const SceneObject& board = *Clock().scoreboardTimeText->Object().Parent()->Parent();
    EXPECT_THAT(board.Position(), IsNear(layout.scoreboard.position, 0.01f));
    // Compares the directions faced, not the rotation values, since two different quaternions can
    // stand for the same rotation.
    EXPECT_THAT(board.Rotation() * Axis::Forward, IsNear(layout.scoreboard.rotation * Axis::Forward));
    // Measured from eye height, 3.4 above the origin. The distance is about 15.7, so the scale
    // comes to 0.7 * 15.7 / 5.4, or about 2.04.
    const float distance = Distance(Vector3{0, 3.4f, 0}, layout.scoreboard.position);
    EXPECT_NEAR(board.Scale().x, 0.7f * distance / 5.4f, 1e-3f);
    EXPECT_THAT(Clock().CountdownStartGameUI->Position(), IsNear(layout.countdownDisplay.position, 0.01f));
    // Includes inactive boards, so that those not shown at the moment are checked too.
    for (const Ref<DeathMatchScoreboard>& each : Scenes::FindAll<DeathMatchScoreboard>(Inactive::Include)) {
        EXPECT_EQ(each->scoreboardEntries.size(), 4);
    }
}

TEST_F(DeathMatchMenuTest, OffersStartThenContinueAndStaysOpenWithoutItAfterTheMatch) {
    PauseWindowDController& window = *menu->pauseWindow->Get<PauseWindowDController>();
    EXPECT_TRUE(IsWindowOpen());
    EXPECT_TRUE(IsShown(menu->startButton));
    EXPECT_FALSE(IsShown(menu->WaitingForTheHostText)) << "the master waits for nobody";
    EXPECT_FALSE(IsShown(menu->continueButton));
    EXPECT_EQ(Clock().scoreboardTimeText->text, "Time left: 01:00");
    EXPECT_EQ(WindowTexts(), (std::vector<std::string>{"Time left: 01:00"})) << "the time, repeated";

    window.OnStart();
    EXPECT_FALSE(IsShown(menu->startButton));
    EXPECT_TRUE(IsShown(Clock().CountdownStartGameUI));
    EXPECT_EQ(Clock().valueOfTimeToStartGameText->text, "5");
    StepFrames();
    EXPECT_EQ(WindowTexts(), (std::vector<std::string>{"Starting in 5", "Time left: 01:00"}));
    // Setting up the window again would normally offer the start button, so this shows that a
    // running countdown holds it back.
    menu->InitializePauseWindow();
    EXPECT_FALSE(IsShown(menu->startButton)) << "not while the countdown runs";

    // Just past the countdown of five seconds.
    Step(5.1f);
    EXPECT_EQ(match->State(), GameStateDM::Playing);
    EXPECT_FALSE(IsWindowOpen()) << "the match opens the view";
    EXPECT_FALSE(IsShown(Clock().CountdownStartGameUI));
    // The match closed the window by itself; opening it during play now offers continue in place
    // of start.
    PauseController::Instance()->OpenPause();
    EXPECT_TRUE(IsWindowOpen());
    EXPECT_TRUE(IsShown(menu->continueButton));
    window.OnContinue();
    EXPECT_FALSE(IsWindowOpen());

    // Plays out the full minute, after which the window opens unasked and has nothing to continue.
    Step(60);
    EXPECT_EQ(match->State(), GameStateDM::Over);
    EXPECT_TRUE(IsWindowOpen());
    EXPECT_FALSE(IsShown(menu->continueButton));
    EXPECT_TRUE(IsShown(Clock().CountdownStartGameUI));
    EXPECT_FALSE(Clock().valueOfTimeToStartGameText->Object().IsActive()) << "the caption counts alone";
    // The vote follows 15 seconds after the end, so this step goes just beyond it.
    Step(15.5f);
    EXPECT_FALSE(IsWindowOpen()) << "the vote's window takes its place";
}

TEST_F(DeathMatchMenuTest, UnderlinesOnlyThePlacesThatGoOn) {
    DeathMatchTournamentScoreboadAdjuster& adjuster = *Scenes::Find<DeathMatchTournamentScoreboadAdjuster>();
    // Reads the lines afresh at each call, in the order of the places.
    const auto underlined = [&adjuster] {
        std::vector<bool> shown;
        for (const Ref<Image>& line : adjuster.underlineImages) {
            shown.push_back(line->IsEnabled());
        }
        return shown;
    };
    EXPECT_EQ(underlined(), std::vector<bool>(4, false)) << "an ordinary room underlines nothing";
    adjuster.AdjustScoreboardEntries(2);
    EXPECT_EQ(underlined(), (std::vector<bool>{true, true, false, false}));
    // Going from 2 down to 1 shows that a call also takes away underlines set by an earlier one.
    adjuster.AdjustScoreboardEntries(1);
    EXPECT_EQ(underlined(), (std::vector<bool>{true, false, false, false}));
}

} // namespace
} // namespace Halvesk
