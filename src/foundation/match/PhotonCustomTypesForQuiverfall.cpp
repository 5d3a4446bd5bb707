/*
 * Registers a pair of functions that write and read a feat as a fixed-size number, independent of
 * the machine's byte order.
 */
#include "foundation/match/PhotonCustomTypesForQuiverfall.h"

#include "platform/network/Stream.h"

namespace Halvesk {
namespace {

constexpr std::uint8_t playerFeatsTypeCode = 70;
constexpr int playerFeatsSize = 4;

} // namespace

void PhotonCustomTypesForQuiverfall::Register() {
    RegisteredType<PlayerFeats>::Register(playerFeatsTypeCode, SerializePlayerFeats, DeserializePlayerFeats);
}

void PhotonCustomTypesForQuiverfall::SerializePlayerFeats(ByteWriter& outStream, PlayerFeats feat) {
    // Counts down from the top byte: 0x01020304 is shifted by 24, 16, 8 and 0 bits and goes out as
    // 01, 02, 03, 04.
    for (int index = playerFeatsSize - 1; index >= 0; --index) {
        outStream.Byte(static_cast<std::uint8_t>(static_cast<std::uint32_t>(feat) >> (index * 8)));
    }
}

PlayerFeats PhotonCustomTypesForQuiverfall::DeserializePlayerFeats(ByteReader& inStream) {
    if (inStream.Rest().size() != playerFeatsSize) {
        inStream.Fail();
    }
    std::uint32_t value = 0;
    for (int index = 0; index < playerFeatsSize; ++index) {
        // Undoes the loop above: value grows from 0x01 to 0x0102, 0x010203 and 0x01020304.
        value = value << 8 | inStream.Byte();
    }
    return static_cast<PlayerFeats>(value);
}

} // namespace Halvesk
