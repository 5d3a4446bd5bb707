/*
 * Checks the tools that measure and film a development build: frame rate files, profiler
 * recordings, route markers, running means of frame times and the switching of cameras by number
 * keys. Recordings are started and stopped with function keys, and the files left in the data
 * folder are then read back. The means are tested without a game, by feeding frame times straight
 * to static functions whose state outlives a single call.
 */
#include "coop/waves/WavesController.h"
#include "devtools/capture/CameraAnimationsController.h"
#include "devtools/capture/PerformanceChecker.h"
#include "devtools/debug/DebugShapeDrawer.h"
#include "enemies/routes/RoutePoint.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/system/Profiler.h"
#include "platform/system/Strings.h"
#include "support/GameTest.h"
#include "support/Party.h"

namespace Halvesk {
namespace {

using Capture = GameTest;

// A file that is absent reads as empty text and gives no samples. A line that is not a number
// becomes -1 instead of being skipped, so it fails the comparison with 90 rather than hiding.
std::vector<float> ReadSamples(const std::filesystem::path& file) {
    std::vector<float> samples;
    for (const std::string& line : Split(Files::Read(file).value_or(""), '\n')) {
        if (!line.empty()) {
            samples.push_back(ParseFloat(line).value_or(-1));
        }
    }
    return samples;
}

TEST(FrameRateCapture, TwoRoundsWriteTwoFilesOfTwoSamplesToEachSecond) {
    const TemporaryFolder folder;
    DriverProcess game(folder.Path(), {"--build", "development"});
    game.Step(0.5f);
    // The same key starts and ends a round, so the taps must stay in pairs.
    const auto round = [&](float seconds) {
        game.Do("key F9 tap");
        game.Step(seconds);
        game.Do("key F9 tap");
    };
    round(3);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "fps1.txt"));
    round(2);

    // At two samples a second, the round of 3 s must give 6 and the round of 2 s must give 4, with
    // one more allowed.
    for (const auto& [name, samples] : {std::pair{"fps0.txt", 6u}, std::pair{"fps1.txt", 4u}}) {
        const std::vector<float> read = ReadSamples(folder.Path() / name);
        // The first sample of a round may cover a single frame, and the last may fall at its end.
        EXPECT_GE(read.size(), samples) << name;
        EXPECT_LE(read.size(), samples + 1) << name;
        for (const float sample : read) {
            EXPECT_NEAR(sample, 90, 0.1f) << name;
        }
    }
    EXPECT_EQ(game.Logged("Reading fps set to: False"), 2);
}

TEST_F(Capture, ARecordingAcrossAWaveChangeWritesFilesOf300FramesNamedAfterTheirWaves) {
    Launch({"--build", "development"});
    StartMatch();
    const Ref<WavesController> waves = Scenes::Find<WavesController>();
    ASSERT_TRUE(waves);
    const int first = waves->ActiveWaveIndex();

    Do("key F10 tap");
    Step(2);
    // The wave changes in the middle of the first file. Four seconds at 90 frames a second make
    // 360 frames: the first 300 stay together under the wave in which they began, and the
    // remaining 60 or so go to a second file under the new wave.
    waves->SetActiveWaveIndex(first + 1);
    Step(2);
    Do("key F11 tap");
    EXPECT_FALSE(Profiler::IsEnabled());
    Step(1);

    const auto fileOf = [&](int counter, int wave) {
        return dataFolder.Path() / Format("profiler_{0}_wave_{1}", counter, wave);
    };
    const std::optional<ProfilerLog> before = Profiler::Read(fileOf(0, first));
    const std::optional<ProfilerLog> after = Profiler::Read(fileOf(1, first + 1));
    ASSERT_TRUE(before);
    ASSERT_TRUE(after);
    ASSERT_EQ(before->frames.size(), 300u);
    EXPECT_GE(after->frames.size(), 60u);
    EXPECT_LT(after->frames.size(), 300u);
    // Consecutive numbers show that no frame is lost or written twice where one file ends and the
    // next begins.
    EXPECT_EQ(after->frames.front().number, before->frames.back().number + 1);
    EXPECT_FALSE(std::filesystem::exists(fileOf(1, first)));
}

TEST_F(Capture, ADevelopmentMatchMarksItsRoutePointsWithLinesAndItsSpawnAreasWithSolids) {
    Launch({"--build", "development"});
    StartMatch();
    int lines = 0;
    int solids = 0;
    for (const Ref<DebugShapeDrawer>& marker : Scenes::FindAll<DebugShapeDrawer>()) {
        const Ref<SceneObject> shape = marker->Object().FindChild("DebugShape");
        ASSERT_TRUE(shape) << marker->Object().Path();
        lines += shape->Get<LineRenderer>() != nullptr;
        solids += shape->Get<MeshRenderer>() != nullptr;
        // Lines and solids alike must sit on a route point or below one.
        EXPECT_TRUE(marker->Object().GetInParents<RoutePoint>()) << marker->Object().Path();
    }
    for (const Ref<RoutePoint>& point : Scenes::FindAll<RoutePoint>()) {
        // The reverse check is limited to points whose name starts this way; other points may go
        // without a marker.
        if (point->Object().name.starts_with("RoutePoint")) {
            EXPECT_TRUE(point->Get<DebugShapeDrawer>()) << point->Object().Path();
        }
    }
    EXPECT_GT(lines, 10);
    EXPECT_GE(solids, 1);
}

// The mean is taken over rates, not over times. Frames of 10 ms and 20 ms are 100 and 50 fps,
// whose mean is 75 fps, shown as 1000 / 75 = 13.3 ms; a mean of the times would give 15 ms. The
// third frame reaches the interval of 3, and the count returns to 0.
TEST(PerformanceCheckerTest, ReportsMeansEverySoManyFramesAndPausesTheWavesMean) {
    IntervalFPSData data{.displayInterval = 3, .description = "Short "};
    for (const float milliseconds : {10.0f, 20.0f, 12.5f}) {
        PerformanceChecker::ProcessShortIntervalFPS(data, milliseconds);
        if (data.framesCount == 2) {
            EXPECT_FLOAT_EQ(data.averageFps, 75);
            EXPECT_EQ(data.ReportText(), "Short 2 avg: 13.3 ms (75 fps)");
        }
    }
    EXPECT_EQ(data.framesCount, 0) << "the short mean begins again after its report";

    // The wave's data and the pause are static, so they are reset before use and again at the end,
    // which also lifts the pause.
    PerformanceChecker::TryToResetWavesFPSData();
    PerformanceChecker::ProcessWaveIntervalFPS(PerformanceChecker::waveData, 11.1f);
    PerformanceChecker::PauseProcessingWaveData(3);
    // This slow frame comes during the pause and must leave no trace: the count stays 1 and the
    // mean stays at 11.1 ms, or 90 fps.
    PerformanceChecker::ProcessWaveIntervalFPS(PerformanceChecker::waveData, 50);
    EXPECT_EQ(PerformanceChecker::waveData.framesCount, 1);
    EXPECT_EQ(PerformanceChecker::waveData.ReportText(), "Wave 1 avg: 11.1 ms (90 fps)");
    PerformanceChecker::TryToResetWavesFPSData();
    EXPECT_EQ(PerformanceChecker::waveData.framesCount, 0);
    EXPECT_FALSE(PerformanceChecker::isPaused);
}

TEST_F(Capture, MoreCamerasThanNumberKeysLeaveTheLaterOnesWithoutAKey) {
    Launch();
    Step(0.1f);
    SceneObject& rig = Scenes::Active().Add("Filming");
    // The rig is inactive while it is being filled, so the controller comes to life with all eight
    // cameras in its list.
    rig.SetActive(false);
    auto& controller = rig.Add<CameraAnimationsController>();
    for (int index = 0; index < 8; ++index) {
        controller.cameras.push_back(rig.AddChild(Format("Camera{0}", index)));
    }
    rig.SetActive(true);
    Step(0.1f);
    EXPECT_TRUE(controller.cameras[0]->IsActiveSelf());
    // Key n chooses index n - 1, up to key 6. Keys 7 and 8 are pressed after 2, so an unchanged
    // index 1 shows that they do nothing.
    for (const auto& [key, chosen] : {std::pair{"6", 5}, std::pair{"2", 1}, std::pair{"7", 1}, std::pair{"8", 1}}) {
        Do(std::string("key ") + key + " tap");
        EXPECT_EQ(controller.CurrentCamera(), chosen) << key;
    }
    EXPECT_TRUE(controller.cameras[1]->IsActiveSelf());
    EXPECT_FALSE(controller.cameras[5]->IsActiveSelf());
}

} // namespace
} // namespace Halvesk
