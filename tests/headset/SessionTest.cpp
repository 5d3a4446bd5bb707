/*
 * Follows the shipped game through the life of an OpenXR session: start, pause, restart, quitting,
 * loss and a start that fails. Most tests send events to the scripted runtime and then compare its
 * history, the game's log and the printed lines. The history can be cleared between steps but the
 * log cannot, so counts from the log keep growing within a test. The last test does without the
 * scripted runtime and starts the game itself.
 */
#include "headset/ScriptedHeadset.h"

#include <csignal>

namespace Halvesk {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(HeadsetSession, GoesThroughItsStatesAndPausesWhileTheHeadsetIsOff) {
    ScriptedHeadset headset;
    headset.StartGame();
    // Holds the greeting alone, because Start has already removed the validation layer's line.
    EXPECT_THAT(headset.lines,
                ElementsAre("Playing in the headset: the OpenXR runtime, Scripted, has found Paper Index."));
    headset.RunUntilLogged("Device model: Paper Index, recognized as: ValveIndex");
    EXPECT_THAT(headset.history, ElementsAre("idle", "ready", "begin", "synchronized", "visible", "focused"));
    EXPECT_EQ(headset.Logged("Application paused"), 0);

    headset.Send({"visible"});
    EXPECT_EQ(headset.Logged("Application paused"), 1);
    headset.Send({"focused"});
    EXPECT_EQ(headset.Logged("Application resumed"), 1);

    headset.history.clear();
    // Three steps down must add a single pause, from 1 to 2: the first already takes the focus,
    // and the others find the game paused.
    headset.Send({"visible", "synchronized", "stopping"});
    // The game has to keep answering while no session runs, or RunFrames would throw.
    headset.RunFrames(3);
    EXPECT_EQ(headset.Logged("Application paused"), 2);
    headset.Send({"ready"});
    EXPECT_EQ(headset.Logged("Application resumed"), 2);
    // "end" and "begin" are the game's calls: it must close the stopped session and open it again
    // on "ready", without a restart of the program.
    EXPECT_THAT(headset.history, ElementsAre("visible", "synchronized", "stopping", "end", "idle", "ready", "begin",
                                             "synchronized", "visible", "focused"));
    headset.QuitQuietly();
}

TEST(HeadsetSession, AGameThatQuitsHandsTheDisplayBack) {
    ScriptedHeadset headset;
    headset.StartGame({"--vr"});
    headset.RunFrames();
    // Drops the states of the start, so that the list below begins with the game's own request.
    headset.history.clear();
    headset.Signal(SIGTERM);
    // Runs the frames in which the runtime leads the session down; the game must follow to
    // "exiting" and not just end at the signal.
    EXPECT_EQ(headset.AwaitExit(), 0);
    EXPECT_THAT(headset.history,
                ElementsAre("request exit", "visible", "synchronized", "stopping", "end", "idle", "exiting"));
    EXPECT_THAT(headset.lines, ElementsAre(StartsWith("Playing in the headset")));
}

using HeadsetLoss = testing::TestWithParam<const char*>;

TEST_P(HeadsetLoss, EndsTheGameCleanly) {
    ScriptedHeadset headset;
    headset.StartGame();
    headset.RunFrames(3);
    // Merges the parameter into the script, replacing the keys that it names. AwaitExit then
    // demands exit code 0 and no live handles even though the connection is gone.
    headset.script.update(Json::parse(GetParam()));
    EXPECT_EQ(headset.AwaitExit(), 0);
    EXPECT_THAT(headset.lines, ElementsAre(StartsWith("Playing in the headset"),
                                           "The game ends: the connection to the headset was lost."));
}

INSTANTIATE_TEST_SUITE_P(Ways, HeadsetLoss,
                         testing::Values(R"({"events": ["loss pending"]})", R"({"events": ["instance loss pending"]})",
                                         R"({"isLost": true})"));

// The trigger is down in odd frames, so 90 and 120 Hz give 45 and 60 presses if no frame is
// skipped. At 360 Hz a game that acts on every third frame sees frames 3, 6, 9 and so on, which
// still alternate: 120 frames with 60 presses.
TEST(HeadsetSession, TheGameRunsAtMost120FramesASecond) {
    ScriptedHeadset headset;
    headset.StartGame();
    headset.RunUntilLogged("Loaded scene: MainMenu_");
    // The trigger changes in every frame of the headset, and each press that the game sees is answered by a pulse.
    for (const auto& [hertz, presses] : {std::pair{90, 45}, std::pair{120, 60}, std::pair{360, 60}}) {
        headset.script["period"] = 1'000'000'000 / hertz;
        headset.pulses.clear();
        // Each rate is even, so the run ends with the trigger released and the next one starts
        // with a fresh press.
        for (int frame = 1; frame <= hertz; ++frame) {
            headset.SetInput("left/input/trigger/value", static_cast<float>(frame % 2));
            headset.RunFrames();
        }
        EXPECT_EQ(std::ssize(headset.pulses), presses) << hertz << " Hz";
    }
    const Json& click = headset.pulses.at(0);
    EXPECT_EQ(click[0], "/user/hand/left/output/haptic");
    EXPECT_FLOAT_EQ(click[1], 0.1f);
    // In nanoseconds: a tenth of a second.
    EXPECT_FLOAT_EQ(click[2], 1e8f);
    headset.QuitQuietly();
}

TEST(HeadsetFoveation, TheRimsFollowTheLoadUpToTheHighestLevelWhereTheRuntimeCanAndTheLogSaysOnceWhereItCannot) {
    for (const bool offersFoveation : {true, false}) {
        SCOPED_TRACE(offersFoveation ? "a runtime with foveation" : "a runtime without");
        ScriptedHeadset headset;
        // Start turns this into an environment variable, so a later change would not reach the
        // program.
        headset.offersFoveation = offersFoveation;
        headset.StartGame();
        headset.RunUntilLogged("Loaded scene: MainMenu_");
        headset.Look();
        headset.RunFrames(10);
        if (offersFoveation) {
            EXPECT_THAT(headset.extensions, testing::IsSupersetOf({"XR_FB_foveation", "XR_FB_foveation_configuration",
                                                                   "XR_FB_swapchain_update_state"}));
            // Once for each eye, and not again while the wish stays the same, scene after scene.
            ASSERT_EQ(headset.foveations.size(), 2u) << testing::PrintToString(headset.foveations);
            for (const Json& foveation : headset.foveations) {
                EXPECT_EQ(foveation["level"], 3) << "the highest";
                EXPECT_EQ(foveation["isDynamic"], true);
                EXPECT_EQ(foveation["verticalOffset"], 0);
            }
            EXPECT_EQ(headset.Logged("cannot draw the rims"), 0);
        } else {
            // The exact list shows that the game does not ask for extensions that the runtime
            // lacks, which would make creating the instance fail.
            EXPECT_THAT(headset.extensions, ElementsAre("XR_KHR_opengl_enable"));
            EXPECT_THAT(headset.foveations, testing::IsEmpty());
            EXPECT_EQ(headset.Logged("The headset's runtime cannot draw the rims of the view in less detail"), 1);
        }
        headset.QuitQuietly();
    }
}

TEST(HeadsetChoice, ARuntimeWithoutAHeadsetIsNamedAsTheReason) {
    ScriptedHeadset headset;
    // Set before the start, since the runtime reads its first script when the game connects.
    headset.script["isPluggedIn"] = false;
    headset.StartGame({"--vr"});
    // The code is 1, yet AwaitExit still checks that whatever was made before the failure has been
    // destroyed.
    EXPECT_EQ(headset.AwaitExit(), 1);
    EXPECT_THAT(headset.lines,
                ElementsAre("quiverfall: cannot play in a headset: the OpenXR runtime, Scripted, finds no headset"));
}

TEST(HeadsetChoice, WithoutARuntimeTheGameSaysSoOnceAndPlaysOnTheDesktopUnlessAHeadsetIsDemanded) {
    const TemporaryFolder folder;
    const VirtualDisplay display;
    // The loader is sent to a manifest that does not exist, so it finds no runtime even on a
    // machine that has one.
    const std::vector<std::string> environment{display.Variable(), "XR_RUNTIME_JSON=/none", "ALSOFT_DRIVERS=null",
                                               VirtualDisplay::IgnoreDriverLeaks};
    std::vector<std::string> command{ChildProcess::Built("quiverfall"), "--data-dir", folder.Path()};

    ChildProcess game(command, environment, ChildProcess::Errors::WithOutput);
    EXPECT_EQ(game.ReadLine(), "Playing with mouse and keyboard: no OpenXR runtime is installed and running.");
    // Waits until the window is there, which proves that the desktop game has come up before it is
    // told to quit. After 300 seconds timeout ends the search with another code than 0.
    EXPECT_EQ(
        ChildProcess({"timeout", "300", "xdotool", "search", "--sync", "--name", "Quiverfall"}, environment).Finish(),
        0);
    kill(game.Id(), SIGTERM);
    // The end of the output right after the greeting shows that the reason was given once and
    // nothing followed.
    EXPECT_EQ(game.ReadLine(), std::nullopt);
    EXPECT_EQ(game.Finish(), 0);

    // With the same surroundings, the flag turns the fallback into a failure: the reason is
    // printed and the exit code is 1.
    command.emplace_back("--vr");
    ChildProcess insisting(command, environment, ChildProcess::Errors::WithOutput);
    EXPECT_EQ(insisting.ReadLine(), "quiverfall: cannot play in a headset: no OpenXR runtime is installed and running");
    EXPECT_EQ(insisting.ReadLine(), std::nullopt);
    EXPECT_EQ(insisting.Finish(), 1);
}

} // namespace
} // namespace Halvesk
