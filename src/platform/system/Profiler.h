#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvesk {

/// The phases of RunFrame, in their order there.
enum class FramePhase { Load, Input, Physics, Update, Draw, End };
inline constexpr std::size_t FramePhaseCount = 6;

/// One frame as the profiler logged it.
struct ProfiledFrame {
    /// Counted from the launch.
    std::uint64_t number = 0;
    /// Real seconds since the launch, at the frame's start.
    double time = 0;
    /// The real seconds that the frame stood for.
    float frameSeconds = 0;
    /// The milliseconds that each phase took.
    std::array<float, FramePhaseCount> phaseMilliseconds{};
};

/// What a log file holds.
struct ProfilerLog {
    std::vector<std::string> phases;
    std::vector<ProfiledFrame> frames;
};

/// Times the phases of each frame while it is on, and with binary logging on writes a record a frame to its log
/// file, in the format that docs/performance.md gives. Off, it costs a test a phase.
class Profiler {
public:
    static bool IsEnabled();
    static void SetEnabled(bool enabled);
    static bool IsBinaryLogging();
    static void SetBinaryLogging(bool logging);
    /// Another name closes the file that was being written; the next record begins the new one afresh. Empty
    /// writes nowhere.
    static void SetLogFile(std::string_view path);
    static const std::string& LogFile();
    /// The records written to the log file since it was named.
    static std::int64_t FramesLogged();
    /// The last frame's times, while enabled.
    static const ProfiledFrame& LastFrame();

    /// None if the file is missing, is not such a log, or is cut off inside its header. A record cut off at the end
    /// is left out.
    static std::optional<ProfilerLog> Read(const std::filesystem::path& file);

    // For RunFrame.
    static void BeginFrame(float realSeconds);
    static void EndPhase(FramePhase phase);
    static void EndFrame();
};

} // namespace Halvesk
