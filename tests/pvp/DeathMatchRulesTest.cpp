/*
 * Covers two deathmatch rules: which platform a player is placed on, and how the clocks carry a
 * match from menu to map vote. Both fixtures work in an offline room, so no other machine is
 * needed. The platform tests mark platforms as taken and collect the choices of many random picks.
 * The clock test moves time in chosen steps and compares state, captions, event counts and log
 * after each, so every step builds on the time already passed.
 */
#include "coop/pause/PauseController.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/time/Timer.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkRoom.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Text.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportsManager.h"
#include "pvp/death/DeathMatchPlayerSpawnController.h"
#include "pvp/match/DeathMatchController.h"
#include "pvp/match/DeathMatchGameTimeController.h"
#include "support/SceneTest.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <set>

namespace Halvesk {
namespace {

class DeathMatchRules : public SceneTest {
protected:
    DeathMatchRules() {
        Network::SetOffline(true);
        Network::CreateRoom("Test");
    }
};

/// A waiting area at the origin, and one-player platforms every ten units along X.
class PlatformChoice : public DeathMatchRules {
protected:
    PlatformChoice() {
        Spawn([](SceneObject& root) {
            auto& manager = root.Add<TeleportsManager>();
            // Platform i stands at X = 10 * i. Number 0 is the waiting area, and not being
            // restricted to one player is what sets it apart from the rest.
            for (int i = 0; i <= 6; ++i) {
                SceneObject& object = root.AddChild("Platform", {10.0f * static_cast<float>(i), 0, 0});
                object.Add<NetworkView>();
                auto& platform = object.Add<TeleportCollider>();
                platform.isRestrictedToOnePlayer = i != 0;
                platform.isEnabledOnPlayerLeft = true;
                platform.visualEffects = object.AddChild("Marker");
                platform.teleportCollider = object.Add<Collider>(SphereShape{1}).SetTrigger();
                manager.teleportColliders.emplace_back(platform);
            }
        });
    }

    static TeleportCollider& At(int index) { return *TeleportsManager::Instance()->teleportColliders.at(index); }

    /// The X of every platform that the master picks in many tries.
    static std::set<float> Picks(const TeleportCollider* standingOn) {
        std::set<float> picked;
        // The pick is random among the candidates. With at most three of them, 300 tries make it
        // practically certain that each turns up, so the set can be compared exactly.
        for (int i = 0; i < 300; ++i) {
            picked.insert(DeathMatchPlayerSpawnController::ChoosePlatform(standingOn)->Object().Position().x);
        }
        return picked;
    }
};

TEST_F(PlatformChoice, IsOneOfTheThreeFreePlatformsFarthestFromTheOthers) {
    // Disabling stands for a player being there. Measured from X = 10, the free platforms 20 to 60
    // lie 10 to 50 away, which leaves 40, 50 and 60 as the farthest three.
    At(1).SetPlatformEnabled(false);
    EXPECT_EQ(Picks(nullptr), (std::set<float>{40, 50, 60})) << "never the waiting area, however far";

    // A player's own platform is left out of the reckoning: from the far end, the near end is farthest.
    At(6).SetPlatformEnabled(false);
    // Platform 1 is then the only other one taken, so 30, 40 and 50 win. If the player's own
    // platform counted, 50 would be just 10 from a taken one and 20 would be level with it.
    EXPECT_EQ(Picks(&At(6)), (std::set<float>{30, 40, 50}));
    At(2).SetPlatformEnabled(false);
    At(3).SetPlatformEnabled(false);
    // With fewer than three platforms free, the choice is made among those that are left.
    EXPECT_EQ(Picks(&At(6)), (std::set<float>{40, 50}));

    for (int i = 4; i <= 5; ++i) {
        At(i).SetPlatformEnabled(false);
    }
    // With none free the answer is null: neither the waiting area nor the player's own platform is
    // offered instead.
    EXPECT_EQ(DeathMatchPlayerSpawnController::ChoosePlatform(&At(6)), nullptr);
}

/// The state and its clocks, with a match of one minute.
class MatchClock : public DeathMatchRules {
protected:
    MatchClock() {
        using Texts = LocalizedStringsCore;
        // The texts are static strings, so ordinary pointers to them let one loop assign them all.
        for (auto [text, value] : {std::pair{&Texts::lbTimeLeft, "Time left"},
                                   {&Texts::lbSeconds, "seconds"},
                                   {&Texts::lbSecond, "second"},
                                   {&Texts::lbMapVotingWillStartIn, "Vote in"},
                                   {&Texts::lbVotingStarting, "Vote!"}}) {
            *text = value;
        }
        NewObject("Pause").Add<PauseController>();
        Spawn([this](SceneObject& root) {
            root.Add<NetworkView>();
            auto& clock = root.Add<DeathMatchGameTimeController>();
            clock.fullGameTime = 1;
            clock.timerFromGameStartButtonClick = root.AddChild("Start").Add<Timer>();
            clock.timerInGame = root.AddChild("Match").Add<Timer>();
            clock.timerRestartGame = root.AddChild("Restart").Add<Timer>();
            clock.scoreboardTimeText = root.AddChild("Time").Add<Text>();
            clock.timeToStartAndRestartTheGameText = root.AddChild("Caption").Add<Text>();
            clock.valueOfTimeToStartGameText = root.AddChild("Number").Add<Text>();
            clock.CountdownStartGameUI = root.AddChild("Countdown");
            match = root.Add<DeathMatchController>();
            match->gameTimeController = clock;
        });
        // The counters are attached before the first frame and before the menu state is set, so an
        // event raised too early would be counted as well.
        DeathMatchController::OnGameStarted.Add(match, [this] { ++started; });
        DeathMatchController::OnGameFinished.Add(match, [this] { ++finished; });
        DeathMatchGameTimeController::OnResultsAfterGameFinished.Add(match, [this] { ++results; });
        StepFrames();
        match->SetMenuState();
    }

    DeathMatchGameTimeController& Clock() const { return *match->gameTimeController; }
    std::string Caption() const { return Clock().timeToStartAndRestartTheGameText->text; }

    Ref<DeathMatchController> match;
    // Each one counts how often its event was raised, because the tests care about once as much as
    // about whether.
    int started = 0;
    int finished = 0;
    int results = 0;
};

TEST_F(MatchClock, RunsFromTheStartButtonThroughTheMatchToTheMapVote) {
    EXPECT_EQ(RoomPropertiesController::GetGameState(), GameStates::Waiting);
    EXPECT_EQ(Clock().scoreboardTimeText->text, LocalizedStringsCore::lbTimeLeft + ": 01:00");
    match->StartMatchCountdown();
    EXPECT_TRUE(Clock().CountdownStartGameUI->IsActiveSelf());
    EXPECT_EQ(Clock().valueOfTimeToStartGameText->text, "5");
    Step(4.9f);
    EXPECT_EQ(match->State(), GameStateDM::Menu);
    // Remaining time is rounded up: with 0.1 seconds left the display still says 1, and it never
    // shows 0 before the match begins.
    EXPECT_EQ(Clock().valueOfTimeToStartGameText->text, "1");
    Step(0.2f);
    EXPECT_EQ(match->State(), GameStateDM::Playing);
    EXPECT_EQ(RoomPropertiesController::GetGameState(), GameStates::Playing);
    EXPECT_FALSE(match->HasCountingEnded()) << "the master's own switch clears it at once";
    EXPECT_FALSE(Clock().CountdownStartGameUI->IsActiveSelf());
    EXPECT_TRUE(PauseController::Instance()->IsPauseManagable());

    // The countdown may be started again during play: it is logged a second time, yet neither the
    // state nor the match clock is reset.
    match->StartMatchCountdown();
    Step(30);
    // About 30.1 seconds have been played, so 29.9 remain and are rounded up to 00:30.
    EXPECT_EQ(Clock().scoreboardTimeText->text, LocalizedStringsCore::lbTimeLeft + ": 00:30");
    EXPECT_EQ(Logged("Counting started"), 2);
    EXPECT_EQ(started, 1) << "a second start changes nothing once the match runs";
    // Brings the time played to about 59.8 seconds, just short of the end; the next step takes it
    // to 60.2.
    Step(29.7f);
    EXPECT_EQ(finished, 0);
    Step(0.4f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(match->State(), GameStateDM::Over);
    EXPECT_EQ(Logged("##### Death Match time finished #####"), 1);
    // The finished match closes the room, so nobody can join between the end and the vote.
    EXPECT_FALSE(Network::CurrentRoom()->IsOpen());
    EXPECT_EQ(RoomPropertiesController::GetGameState(), GameStates::Restarting);
    EXPECT_TRUE(PauseController::Instance()->IsPauseMenuOpened());
    EXPECT_FALSE(PauseController::Instance()->IsPauseManagable()) << "it stays open";

    // The caption is written as frames run, so it is read only after some have passed.
    StepFrames(2);
    EXPECT_EQ(Caption(), LocalizedStringsCore::lbMapVotingWillStartIn + " 15 " + LocalizedStringsCore::lbSeconds);
    // Some 13.7 of the 15 seconds are gone. The 1.3 left are rounded up and written with two
    // digits, as 02.
    Step(13.5f);
    EXPECT_EQ(Caption(), LocalizedStringsCore::lbMapVotingWillStartIn + " 02 " + LocalizedStringsCore::lbSeconds);
    Step(0.5f);
    // One second takes the singular word, so the unit is chosen from the rounded number, not from
    // the 0.8 seconds really left.
    EXPECT_EQ(Caption(), LocalizedStringsCore::lbMapVotingWillStartIn + " 01 " + LocalizedStringsCore::lbSecond);
    EXPECT_EQ(results, 0);
    // Passes the end of the 15 seconds, where the caption changes and the results event is raised.
    Step(1);
    EXPECT_EQ(Caption(), LocalizedStringsCore::lbVotingStarting);
    EXPECT_EQ(results, 1);
    Step(3);
    EXPECT_EQ(results, 1) << "once, although the time stays short for a while";
    EXPECT_FALSE(Clock().IsOver());
}

} // namespace
} // namespace Halvesk
