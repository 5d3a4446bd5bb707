/*
 * Checks that bytes form a run of whole values by reading past them and keeping nothing. AreValues
 * starts at depth 0, SkipValue calls itself for what an array holds, and the reader they share
 * carries a failure back to both loops.
 */
#include "platform/network/protocol/ValueType.h"

namespace Halvesk {

namespace {

/// Deeper arrays are refused, so that a hostile message cannot exhaust the stack.
constexpr int MaxArrayDepth = 8;

void SkipValue(ByteReader& reader, int depth) {
    switch (static_cast<ValueType>(reader.Byte())) {
    case ValueType::Absent:
    case ValueType::False:
    case ValueType::True: break;
    case ValueType::Int:
    case ValueType::Float: reader.Fixed32(); break;
    case ValueType::Text: reader.Text(); break;
    case ValueType::Vector: reader.Raw(3 * sizeof(float)); break;
    case ValueType::Quaternion: reader.Raw(4 * sizeof(float)); break;
    case ValueType::Player: reader.Varint(); break;
    case ValueType::Registered:
        reader.Byte();
        reader.Block();
        break;
    case ValueType::Array:
        // The outermost array has depth 0, so eight nested arrays pass and a ninth fails.
        if (depth >= MaxArrayDepth) {
            reader.Fail();
            break;
        }
        // Without the IsOk test, a large count would go on looping after a failed read.
        for (std::size_t count = reader.Count(); count > 0 && reader.IsOk(); --count) {
            SkipValue(reader, depth + 1);
        }
        break;
    default: reader.Fail();
    }
}

} // namespace

bool AreValues(ByteSpan bytes) {
    ByteReader reader(bytes);
    while (reader.HasMore() && reader.IsOk()) {
        SkipValue(reader, 0);
    }
    return reader.IsOk();
}

} // namespace Halvesk
