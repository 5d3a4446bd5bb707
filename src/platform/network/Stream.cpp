/*
 * Turns values into bytes and back, each led by a byte that names its type. Writers go through
 * Begin, readers through Accept, which tries a type, or Expect, which demands it. A mismatch fails
 * the source instead of throwing, so a reader can run on and ask IsOk at the end.
 */
#include "platform/network/Stream.h"

#include "platform/network/client/NetworkClient.h"

#include <cmath>

namespace Halvesk {

void Stream::Write(bool value) {
    Begin(value ? ValueType::True : ValueType::False);
}

void Stream::Write(int value) {
    // The cast keeps the bits of a negative number: -1 goes out as 4294967295, and Read casts it
    // back.
    Begin(ValueType::Int).Fixed32(static_cast<std::uint32_t>(value));
}

void Stream::Write(float value) {
    Begin(ValueType::Float).Float(value);
}

void Stream::Write(std::string_view text) {
    Begin(ValueType::Text).Text(text);
}

void Stream::Write(const std::optional<std::string>& text) {
    if (text) {
        Write(*text);
    } else {
        Begin(ValueType::Absent);
    }
}

void Stream::Write(const Vector3& vector) {
    // One type byte covers all three floats, so Read must take them in this same order.
    ByteWriter bytes = Begin(ValueType::Vector);
    for (const float number : {vector.x, vector.y, vector.z}) {
        bytes.Float(number);
    }
}

void Stream::Write(const Quaternion& rotation) {
    ByteWriter bytes = Begin(ValueType::Quaternion);
    for (const float number : {rotation.x, rotation.y, rotation.z, rotation.w}) {
        bytes.Float(number);
    }
}

void Stream::Write(const Ref<NetworkPlayer>& player) {
    if (player) {
        Begin(ValueType::Player).Varint(static_cast<std::uint32_t>(player->ActorNumber()));
    } else {
        Begin(ValueType::Absent);
    }
}

bool Stream::Read(bool& value) {
    // The type byte is the whole value. If it is not True it has to be False, and anything else
    // fails the stream.
    value = Accept(ValueType::True);
    return value || Expect(ValueType::False).IsOk();
}

bool Stream::Read(int& value) {
    value = static_cast<int>(Expect(ValueType::Int).Fixed32());
    return IsOk();
}

bool Stream::Read(float& value) {
    value = Expect(ValueType::Float).Float();
    // A NaN is refused without failing the stream, so the values after it can still be read. The
    // argument has been overwritten by then; heed the result.
    return IsOk() && !std::isnan(value);
}

bool Stream::Read(std::string_view& text) {
    text = Expect(ValueType::Text).Text();
    return IsOk();
}

bool Stream::Read(std::string& text) {
    text = Expect(ValueType::Text).Text();
    return IsOk();
}

bool Stream::Read(std::optional<std::string>& text) {
    text.reset();
    // An absent text counts as a successful read and leaves the optional empty. After a failed
    // read it may hold a string all the same.
    return Accept(ValueType::Absent) || Read(text.emplace());
}

bool Stream::Read(Vector3& vector) {
    Expect(ValueType::Vector);
    for (float* number : {&vector.x, &vector.y, &vector.z}) {
        *number = source.Float();
    }
    // One NaN or infinity makes the sum non-finite, even when opposite infinities meet. Finite
    // numbers whose sum overflows, such as 3e38 and 3e38, are refused too.
    return IsOk() && std::isfinite(vector.x + vector.y + vector.z);
}

bool Stream::Read(Quaternion& rotation) {
    Expect(ValueType::Quaternion);
    for (float* number : {&rotation.x, &rotation.y, &rotation.z, &rotation.w}) {
        *number = source.Float();
    }
    // The dot product sums the squares, so a component of 1e20 already overflows a float and is
    // refused.
    return IsOk() && std::isfinite(glm::dot(rotation, rotation));
}

bool Stream::Read(Ref<NetworkPlayer>& player) {
    player = nullptr;
    if (!Accept(ValueType::Absent)) {
        const auto actor = static_cast<int>(Expect(ValueType::Player).Varint());
        player = NetworkClient::Instance().session.roster.FindEver(actor);
    }
    return IsOk();
}

ByteWriter Stream::Begin(ValueType type) {
    // The destination is null in a stream made for reading, so only a writing stream may come
    // here.
    ByteWriter bytes(*destination);
    bytes.Byte(static_cast<std::uint8_t>(type));
    return bytes;
}

bool Stream::Accept(ValueType type) {
    // Peeking leaves another type's byte in place for the next attempt, as when an optional text
    // tries Absent and then Text.
    if (source.Peek() != static_cast<std::uint8_t>(type)) {
        return false;
    }
    source.Byte();
    return true;
}

ByteReader& Stream::Expect(ValueType type) {
    if (!Accept(type)) {
        source.Fail();
    }
    return source;
}

ByteSpan Stream::RegisteredBytes(std::uint8_t code) {
    // All registered enumerations share one type byte; the code after it tells them apart. The
    // block is then decoded by a reader of its own.
    if (Expect(ValueType::Registered).Byte() != code) {
        source.Fail();
    }
    return source.Block();
}

} // namespace Halvesk
