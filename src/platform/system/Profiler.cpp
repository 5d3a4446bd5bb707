/*
 * Measures how long each phase of a frame takes and keeps the times as binary records, which Read
 * turns back into frames. BeginFrame starts the clock, EndPhase charges the time since the
 * previous mark to its phase, and EndFrame publishes the result and, with logging on, appends it
 * to the file. They must be called in that order, for they share the variables below and take no
 * lock. The file is opened by the first record, not by naming it or by turning logging on.
 */
#include "platform/system/Profiler.h"

#include "platform/system/EnumNames.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <bit>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

namespace Halvesk {
namespace {

static_assert(std::endian::native == std::endian::little, "the log is written as the processor keeps numbers");

constexpr char Magic[8] = {'Q', 'F', 'F', 'R', 'A', 'M', 'E', 'S'};
constexpr std::uint32_t Version = 1;
// Frame number, time, frame length and one float a phase: 8 + 8 + 4 + 4 * 6 = 44 bytes.
// WriteRecord fills exactly this much, so a new field must be added here, there and in Read, with
// a new Version.
constexpr std::size_t RecordSize = 8 + 8 + 4 + 4 * FramePhaseCount;

using Clock = std::chrono::steady_clock;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

bool isEnabled = false;
bool isBinaryLogging = false;
std::string logFile;
std::unique_ptr<std::FILE, FileCloser> file;
/// The file could not be opened, which has been said once.
bool hasFailed = false;
std::int64_t framesLogged = 0;

std::uint64_t frameNumber = 0;
// A steady clock, so that setting the computer's date cannot move or reverse the times.
const Clock::time_point launch = Clock::now();
Clock::time_point phaseStart;
bool isTiming = false;
// The frame being timed. It is copied to `last` only when finished, so LastFrame does not show a
// frame half filled in.
ProfiledFrame current;
ProfiledFrame last;

template <class T>
void Put(std::string& bytes, T value) {
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    bytes.append(raw, sizeof(T));
}

// Takes a value off the front, or returns false and leaves both arguments as they were if too few
// bytes remain. Copying the bytes avoids reading a number from an unaligned address.
template <class T>
bool Take(std::string_view& bytes, T& value) {
    if (bytes.size() < sizeof(T)) {
        return false;
    }
    std::memcpy(&value, bytes.data(), sizeof(T));
    bytes.remove_prefix(sizeof(T));
    return true;
}

// The names make a log readable without this enumeration: each is a length byte and then its
// letters, such as 4 and "load". The count written before them must match the number of names, or
// Read would take the one for the other.
std::string Header() {
    std::string bytes(Magic, sizeof(Magic));
    Put(bytes, Version);
    Put(bytes, static_cast<std::uint32_t>(FramePhaseCount));
    for (const auto& phase : Enumerators<FramePhase>()) {
        const std::string name = ToLower(phase.name);
        Put(bytes, static_cast<std::uint8_t>(name.size()));
        bytes += name;
    }
    return bytes;
}

bool OpenFile() {
    if (file) {
        return true;
    }
    // A failure is remembered until SetLogFile gets a different name, so that a bad path is
    // neither tried nor reported in every frame.
    if (logFile.empty() || hasFailed) {
        return false;
    }
    // This mode empties a file that already exists.
    file.reset(std::fopen(logFile.c_str(), "wb"));
    const std::string header = Header();
    if (!file || std::fwrite(header.data(), 1, header.size(), file.get()) != header.size()) {
        file.reset();
        hasFailed = true;
        Log::Error("The profiler cannot write \"{}\"", logFile);
        return false;
    }
    return true;
}

template <class T>
char* PutAt(char* at, T value) {
    std::memcpy(at, &value, sizeof(T));
    return at + sizeof(T);
}

/// Allocates nothing, so that a profiled frame costs what it would unprofiled.
void WriteRecord(const ProfiledFrame& frame) {
    if (!OpenFile()) {
        return;
    }
    // Copied field by field, because the structure itself may hold padding that the format does
    // not have.
    std::array<char, RecordSize> bytes;
    char* at = PutAt(bytes.data(), frame.number);
    at = PutAt(at, frame.time);
    at = PutAt(at, frame.frameSeconds);
    for (const float milliseconds : frame.phaseMilliseconds) {
        at = PutAt(at, milliseconds);
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) {
        ++framesLogged;
    }
}

} // namespace

bool Profiler::IsEnabled() {
    return isEnabled;
}

// Takes hold at the next BeginFrame: a frame already being timed still reaches `last`, but is not
// written once this is off. The file stays open, and the flush lets others read what it holds so
// far.
void Profiler::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (!enabled && file) {
        std::fflush(file.get());
    }
}

bool Profiler::IsBinaryLogging() {
    return isBinaryLogging;
}

void Profiler::SetBinaryLogging(bool logging) {
    isBinaryLogging = logging;
    if (!logging && file) {
        std::fflush(file.get());
    }
}

void Profiler::SetLogFile(std::string_view path) {
    // The same name changes nothing: the open file, its count and a remembered failure all stay.
    if (path == logFile) {
        return;
    }
    file.reset();
    logFile = path;
    hasFailed = false;
    framesLogged = 0;
}

const std::string& Profiler::LogFile() {
    return logFile;
}

std::int64_t Profiler::FramesLogged() {
    return framesLogged;
}

const ProfiledFrame& Profiler::LastFrame() {
    return last;
}

std::optional<ProfilerLog> Profiler::Read(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        return std::nullopt;
    }
    const std::string contents{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    std::string_view bytes = contents;
    if (bytes.size() < sizeof(Magic) || std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0) {
        return std::nullopt;
    }
    bytes.remove_prefix(sizeof(Magic));
    std::uint32_t version = 0;
    std::uint32_t phaseCount = 0;
    if (!Take(bytes, version) || version != Version || !Take(bytes, phaseCount)) {
        return std::nullopt;
    }
    ProfilerLog log;
    // The count comes from the file, but each name takes at least its length byte, so a huge count
    // ends at the end of the data.
    for (std::uint32_t i = 0; i < phaseCount; ++i) {
        std::uint8_t length = 0;
        if (!Take(bytes, length) || bytes.size() < length) {
            return std::nullopt;
        }
        log.phases.emplace_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    // The record's size follows the file's own phase count, not RecordSize. The test also means
    // that no Take below can fail. With 6 phases, 100 remaining bytes give two frames, and the
    // last 12 are ignored.
    while (bytes.size() >= 8 + 8 + 4 + 4 * std::size_t{phaseCount}) {
        ProfiledFrame& frame = log.frames.emplace_back();
        Take(bytes, frame.number);
        Take(bytes, frame.time);
        Take(bytes, frame.frameSeconds);
        for (std::uint32_t i = 0; i < phaseCount; ++i) {
            float milliseconds = 0;
            Take(bytes, milliseconds);
            // Phases beyond those known here are read, to stay in step, and dropped; missing ones
            // keep their 0.
            if (i < FramePhaseCount) {
                frame.phaseMilliseconds[i] = milliseconds;
            }
        }
    }
    return log;
}

void Profiler::BeginFrame(float realSeconds) {
    // Frames that are not timed count too, so numbers in a log may jump.
    ++frameNumber;
    // Settled once a frame, so that switching the profiler on in the middle cannot record a frame
    // without a start.
    isTiming = isEnabled;
    if (!isTiming) {
        return;
    }
    phaseStart = Clock::now();
    current = {.number = frameNumber,
               .time = std::chrono::duration<double>(phaseStart - launch).count(),
               .frameSeconds = realSeconds};
}

void Profiler::EndPhase(FramePhase phase) {
    if (!isTiming) {
        return;
    }
    const Clock::time_point now = Clock::now();
    current.phaseMilliseconds[static_cast<std::size_t>(phase)] =
        std::chrono::duration<float, std::milli>(now - phaseStart).count();
    // The same reading ends this phase and starts the next, so no time falls between them.
    phaseStart = now;
}

void Profiler::EndFrame() {
    if (!isTiming) {
        return;
    }
    // A second call without a new BeginFrame then does nothing.
    isTiming = false;
    last = current;
    if (isEnabled && isBinaryLogging) {
        WriteRecord(current);
    }
}

} // namespace Halvesk
