#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace Halvesk {

/// Writes interleaved samples at `AudioSampleRate` and says whether that worked.
bool WriteWavFile(const std::filesystem::path& path, std::span<const std::int16_t> samples, int channels);

/// Reads one channel of a 16-bit PCM file as samples of -1..1 at `AudioSampleRate`; nothing if it is no such file.
std::optional<std::vector<float>> ReadWavFile(const std::filesystem::path& path, int channel = 0);

} // namespace Halvesk
