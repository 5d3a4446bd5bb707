/*
 * Writes and reads 16-bit WAV files, which consist of nested chunks: a name of four characters, a
 * size of four bytes and a body. Writing builds the chunks in memory from the inside out. Reading
 * loads the whole file and looks up the format and the data by name within the outer chunk, so
 * their order and other chunks between them do not matter. It then picks one channel and brings it
 * to `AudioSampleRate`.
 */
#include "platform/audio/WavFile.h"

#include "platform/audio/AudioClip.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace Halvesk {

namespace {

static_assert(std::endian::native == std::endian::little, "The format's numbers are copied as they lie in memory");

constexpr std::uint16_t PlainPcm = 1;
constexpr std::uint16_t SampleBits = 16;
constexpr std::uint32_t LowestWavRate = 8000;
constexpr std::size_t ChunkHeadSize = 8;

/// The body of the "fmt " chunk.
struct WavFormat {
    // The members are copied to and from the file as they lie here: 2 + 2 + 4 + 4 + 2 + 2 = 16
    // bytes without padding. Their order and types are part of the format.
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;
};

template <class Value>
Value ValueAt(std::string_view bytes, std::size_t offset) {
    // Copied rather than cast, because the offset need not be aligned for the type. The caller
    // makes sure that the bytes are there.
    Value value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

template <class Value>
std::string_view BytesOf(std::span<const Value> values) {
    return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

std::string WavChunk(std::string_view name, std::string_view body) {
    // The size counts the body without the head. No filler byte is added, as the bodies made in
    // this file all have an even size.
    const auto size = static_cast<std::uint32_t>(body.size());
    return std::string(name).append(BytesOf(std::span(&size, 1))).append(body);
}

/// The body of the first chunk of that name, as far as it is there; empty if there is none.
std::string_view FindWavChunk(std::string_view chunks, std::string_view name) {
    for (std::size_t at = 0; at + ChunkHeadSize <= chunks.size();) {
        const std::size_t size = ValueAt<std::uint32_t>(chunks, at + name.size());
        if (chunks.substr(at, name.size()) == name) {
            // `substr` stops at the end of the view, so a chunk that claims more than the file
            // holds gives what is there.
            return chunks.substr(at + ChunkHeadSize, size);
        }
        // A body of odd size is followed by a filler byte: size 5 moves on by 8 + 5 + 1 = 14.
        at += ChunkHeadSize + size + size % 2;
    }
    return {};
}

} // namespace

bool WriteWavFile(const std::filesystem::path& path, std::span<const std::int16_t> samples, int channels) {
    const auto frameSize = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
    const WavFormat format = {.encoding = PlainPcm,
                              .channels = static_cast<std::uint16_t>(channels),
                              .rate = AudioSampleRate,
                              .bytesPerSecond = static_cast<std::uint32_t>(AudioSampleRate * frameSize),
                              .bytesPerFrame = frameSize,
                              .bitsPerSample = SampleBits};
    std::ofstream file(path, std::ios::binary);
    file << WavChunk("RIFF",
                     "WAVE" + WavChunk("fmt ", BytesOf(std::span(&format, 1))) + WavChunk("data", BytesOf(samples)));
    // Flushed before asking, since a failed write may show only when the buffer is emptied.
    return file.flush().good();
}

std::optional<std::vector<float>> ReadWavFile(const std::filesystem::path& path, int channel) {
    // With an error code the check returns false where it would otherwise throw.
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const std::string_view content = FindWavChunk(bytes, "RIFF");
    if (!content.starts_with("WAVE")) {
        return std::nullopt;
    }
    // The check for "WAVE" has shown that there are four characters to skip.
    const std::string_view formatBytes = FindWavChunk(content.substr(4), "fmt ");
    const std::string_view data = FindWavChunk(content.substr(4), "data");
    if (formatBytes.size() < sizeof(WavFormat)) {
        return std::nullopt;
    }
    const auto format = ValueAt<WavFormat>(formatBytes, 0);
    // These checks also keep the divisors below from being zero: the rate has a lower bound, and a
    // valid channel means at least one channel.
    if (format.encoding != PlainPcm || format.bitsPerSample != SampleBits || format.rate < LowestWavRate ||
        channel < 0 || channel >= format.channels) {
        return std::nullopt;
    }

    const std::size_t frameSize = format.channels * sizeof(std::int16_t);
    // An incomplete frame at the end is dropped by the division.
    std::vector<float> samples(data.size() / frameSize * AudioSampleRate / format.rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Takes the frame at or before the sample's moment, without blending. A file at half of
        // `AudioSampleRate` gives frames 0, 0, 1, 1 for samples 0 to 3. Rounding down keeps the
        // index within the data.
        const std::size_t frame = i * format.rate / AudioSampleRate;
        const auto sample = ValueAt<std::int16_t>(data, frame * frameSize + channel * sizeof(std::int16_t));
        samples[i] = FromSixteenBits(sample);
    }
    return samples;
}

} // namespace Halvesk
