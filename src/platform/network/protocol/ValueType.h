#pragma once

#include "platform/network/protocol/Bytes.h"

namespace Halvesk {

/// The byte in front of every call argument and stream value.
enum class ValueType : std::uint8_t {
    Absent = 1,
    False,
    True,
    Int,
    Float,
    Text,
    Vector,
    Quaternion,
    Player,
    Array,
    Registered
};

/// Whether the bytes are a sequence of whole values. Arrays may hold arrays, a few levels deep.
bool AreValues(ByteSpan bytes);

} // namespace Halvesk
