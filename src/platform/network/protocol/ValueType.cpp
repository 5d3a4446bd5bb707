#include "platform/network/protocol/ValueType.h"

namespace Halvesk {

namespace {

void SkipSingleValue(ByteReader& reader) {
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
    default: reader.Fail();
    }
}

} // namespace

bool AreValues(ByteSpan bytes) {
    ByteReader reader(bytes);
    while (reader.HasMore()) {
        std::size_t count = 1;
        if (static_cast<ValueType>(reader.Peek()) == ValueType::Array) {
            reader.Byte();
            count = reader.Count();
        }
        for (; count > 0; --count) {
            SkipSingleValue(reader);
        }
    }
    return reader.IsOk();
}

} // namespace Halvesk
