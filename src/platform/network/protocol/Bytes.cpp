/*
 * Writes and reads the basic values of the protocol: little-endian numbers, varints, and blocks
 * that start with their length. ByteWriter appends to a buffer it does not own, and ByteReader
 * hands out views into its input, which must outlive them. A failed read empties the reader, so
 * later reads yield zero or nothing, and callers can read a whole message before checking for
 * failure once.
 */
#include "platform/network/protocol/Bytes.h"

#include <array>
#include <bit>

namespace Halvesk {

namespace {

constexpr std::uint8_t VarintPayload = 0x7F;
constexpr std::uint8_t VarintContinues = 0x80;
constexpr std::size_t LongestVarint = 5;

// Stores seven bits per byte, lowest first, with the top bit set while more follow. 127 takes one
// byte; 300 becomes AC 02. Five bytes hold 35 bits, enough for any 32-bit value.
std::size_t EncodeVarint(std::uint32_t value, std::array<std::uint8_t, LongestVarint>& digits) {
    std::size_t size = 0;
    for (; value > VarintPayload; value >>= 7) {
        digits[size++] = static_cast<std::uint8_t>(value | VarintContinues);
    }
    digits[size++] = static_cast<std::uint8_t>(value);
    return size;
}

} // namespace

void ByteWriter::Fixed32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        Byte(static_cast<std::uint8_t>(value >> shift));
    }
}

void ByteWriter::Float(float value) {
    Fixed32(std::bit_cast<std::uint32_t>(value));
}

void ByteWriter::Varint(std::uint32_t value) {
    std::array<std::uint8_t, LongestVarint> digits{};
    Raw({digits.data(), EncodeVarint(value, digits)});
}

// The bytes must not lie in this writer's own buffer, as inserting a vector's own range into
// itself is undefined.
void ByteWriter::Raw(ByteSpan bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Block(ByteSpan bytes) {
    Varint(static_cast<std::uint32_t>(bytes.size()));
    Raw(bytes);
}

void ByteWriter::Text(std::string_view text) {
    Block({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::size_t ByteWriter::BeginBlock() {
    Byte(0); // Most blocks are short enough for a length of one byte.
    return buffer.size();
}

// Puts the first length byte in the reserved place and inserts the rest, moving the content back.
// For 300 bytes, AC replaces the zero and 02 goes in at start. Nested blocks must be ended
// innermost first, so that the outer length counts the inserted bytes. A block never ended but
// left without content reads as empty.
void ByteWriter::EndBlock(std::size_t start) {
    std::array<std::uint8_t, LongestVarint> digits{};
    const std::size_t size = EncodeVarint(static_cast<std::uint32_t>(buffer.size() - start), digits);
    buffer[start - 1] = digits[0];
    buffer.insert(buffer.begin() + static_cast<std::ptrdiff_t>(start), digits.begin() + 1, digits.begin() + size);
}

std::uint8_t ByteReader::Byte() {
    const ByteSpan bytes = Raw(1);
    return bytes.empty() ? 0 : bytes.front();
}

std::uint32_t ByteReader::Fixed32() {
    std::uint32_t value = 0;
    int shift = 0;
    for (const std::uint32_t byte : Raw(sizeof value)) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

float ByteReader::Float() {
    return std::bit_cast<float>(Fixed32());
}

std::uint32_t ByteReader::Varint() {
    // Five digits can carry 35 bits, so the wider type shows when a value exceeds 32 bits; the
    // loop then runs out and fails.
    std::uint64_t value = 0;
    for (std::size_t digit = 0; digit < LongestVarint; ++digit) {
        const std::uint8_t byte = Byte();
        value |= static_cast<std::uint64_t>(byte & VarintPayload) << (7 * digit);
        if ((byte & VarintContinues) == 0 && value <= UINT32_MAX) {
            // At the end of the input Byte returns 0, which looks like a final digit. Checking
            // isOk turns a cut-off AC into 0 instead of 44.
            return isOk ? static_cast<std::uint32_t>(value) : 0;
        }
    }
    Fail();
    return 0;
}

std::size_t ByteReader::Count() {
    const std::size_t count = Varint();
    // A count above the number of bytes left is refused before a caller reserves room for it. This
    // suits only elements that take at least one byte each.
    if (count > rest.size()) {
        Fail();
        return 0;
    }
    return count;
}

ByteSpan ByteReader::Raw(std::size_t size) {
    if (size > rest.size()) {
        Fail();
        return {};
    }
    const ByteSpan bytes = rest.first(size);
    rest = rest.subspan(size);
    return bytes;
}

ByteSpan ByteReader::Block() {
    return Raw(Varint());
}

std::string_view ByteReader::Text() {
    const ByteSpan bytes = Block();
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!IsValidText(text)) {
        Fail();
        return {};
    }
    return text;
}

void ByteReader::Fail() {
    isOk = false;
    // Emptying the rest makes every later read of a byte or more fail too.
    rest = {};
}

bool IsValidText(std::string_view text) {
    int continuationsDue = 0;
    for (const char character : text) {
        // The number of leading ones gives the role of a UTF-8 byte: 0 for ASCII, 1 for a
        // continuation, 2 to 4 for the first byte of a character that long.
        const int leadingOnes = std::countl_one(static_cast<std::uint8_t>(character));
        const bool isContinuation = leadingOnes == 1;
        // A continuation must come exactly when one is due. In C3 A9 the first byte makes one due
        // and the second settles it; C3 alone leaves one due at the end, and A9 alone fails here.
        if (isContinuation != (continuationsDue > 0) || leadingOnes > 4) {
            return false;
        }
        if (leadingOnes > 0) {
            continuationsDue = isContinuation ? continuationsDue - 1 : leadingOnes - 1;
        }
    }
    return continuationsDue == 0;
}

} // namespace Halvesk
