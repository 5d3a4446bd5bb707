#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Halvesk {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// Appends numbers and blocks to a buffer, little-endian.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& buffer) : buffer(buffer) {}

    void Byte(std::uint8_t value) { buffer.push_back(value); }
    void Fixed32(std::uint32_t value);
    void Float(float value);
    /// Seven bits a byte, so that small numbers stay short.
    void Varint(std::uint32_t value);
    void Raw(ByteSpan bytes);
    /// A length followed by that many bytes.
    void Block(ByteSpan bytes);
    void Text(std::string_view text);

    /// Everything written between the two calls becomes one block.
    std::size_t BeginBlock();
    void EndBlock(std::size_t start);

private:
    Bytes& buffer;
};

/// Reads what a ByteWriter wrote, trusting none of it. After the first failure every read gives zero or nothing, so a
/// caller may read a whole record and ask IsOk once.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : rest(bytes) {}

    std::uint8_t Byte();
    std::uint32_t Fixed32();
    float Float();
    std::uint32_t Varint();
    /// A number of items that follow, each at least a byte long. Fails if they cannot all be there.
    std::size_t Count();
    ByteSpan Raw(std::size_t size);
    ByteSpan Block();
    std::string_view Text();

    /// The next byte without taking it; zero at the end.
    std::uint8_t Peek() const { return rest.empty() ? 0 : rest.front(); }
    ByteSpan Rest() const { return rest; }
    bool HasMore() const { return !rest.empty(); }
    bool IsOk() const { return isOk; }
    /// Everything was read, and nothing failed.
    bool IsComplete() const { return isOk && rest.empty(); }
    void Fail();

private:
    ByteSpan rest;
    bool isOk = true;
};

/// Whether the bytes are well-formed UTF-8.
bool IsValidText(std::string_view text);

} // namespace Halvesk
