/*
 * Records one second of frames to a file in the game's data folder, reads it back and checks the
 * frames' order and timing. It then damages that file and offers two bad ones, to pin down what
 * the reader accepts.
 */
#include "platform/system/Profiler.h"
#include "support/GameTest.h"

#include <fstream>

namespace Halvesk {
namespace {

using ProfilerTest = GameTest;

TEST_F(ProfilerTest, TheProfilerLogsARecordOfEveryPhaseForEachFrameAndReadsItBack) {
    Launch();
    Step(0.2f);
    const std::filesystem::path file = dataFolder.Path() / "frames";
    Profiler::SetLogFile(file.string());
    Profiler::SetBinaryLogging(true);
    Profiler::SetEnabled(true);
    Step(1);
    Profiler::SetEnabled(false);
    Step(0.5f);
    // One second at 1/90 of a second a frame gives 90 records; the half second stepped after
    // switching off adds none.
    EXPECT_EQ(Profiler::FramesLogged(), 90);
    Profiler::SetLogFile("");

    const std::optional<ProfilerLog> log = Profiler::Read(file);
    ASSERT_TRUE(log);
    EXPECT_THAT(log->phases, testing::ElementsAre("load", "input", "physics", "update", "draw", "end"));
    ASSERT_EQ(log->frames.size(), 90u);
    float physics = 0;
    for (std::size_t i = 0; i < log->frames.size(); ++i) {
        const ProfiledFrame& frame = log->frames[i];
        EXPECT_EQ(frame.number, log->frames.front().number + i);
        EXPECT_FLOAT_EQ(frame.frameSeconds, 1.0f / 90);
        EXPECT_GE(frame.time, i == 0 ? 0 : log->frames[i - 1].time);
        for (const float milliseconds : frame.phaseMilliseconds) {
            EXPECT_GE(milliseconds, 0);
        }
        // A single phase may measure 0, so only the sum over the frames has to be positive.
        physics += frame.phaseMilliseconds[static_cast<std::size_t>(FramePhase::Physics)];
    }
    EXPECT_GT(physics, 0);

    // A file cut off in a record keeps the whole ones; what is not such a log reads as none.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 10);
    // The ten bytes fall within the last record, so 90 frames become 89.
    EXPECT_EQ(Profiler::Read(file)->frames.size(), 89u);
    // The unnamed stream closes at the end of this statement, so the text is written before the
    // read.
    std::ofstream(dataFolder.Path() / "other") << "QFFRAMEZ and more";
    EXPECT_FALSE(Profiler::Read(dataFolder.Path() / "other"));
    EXPECT_FALSE(Profiler::Read(dataFolder.Path() / "missing"));
}

} // namespace
} // namespace Halvesk
