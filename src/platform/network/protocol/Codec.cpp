/*
 * Turns messages into bytes and back by walking the tuple of references that a record's Fields()
 * returns, so both directions follow one field order. Append writes the message's variant index
 * and then its fields, all inside one block; Decode builds a blank message from that index and
 * fills it in place. Encoder and Decoder are visitors that recurse through records and vectors
 * down to plain values. A failed read or check is remembered in the ByteReader, and Decode asks
 * for the result once, at the end.
 */
#include "platform/network/protocol/Codec.h"

#include "platform/network/protocol/Protocol.h"
#include "platform/network/protocol/StreamChanges.h"
#include "platform/network/protocol/ValueType.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Halvesk::Wire {

namespace {

// Fields() is not const in most records, so both visitors take records by mutable reference, and
// Append takes its message by value.
template <class T>
concept Record = requires(T record) { record.Fields(); };

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// Writes each kind of field.
struct Encoder {
    ByteWriter writer;

    void operator()(std::monostate) {}
    void operator()(bool value) { writer.Byte(value ? 1 : 0); }
    void operator()(std::uint8_t value) { writer.Byte(value); }
    void operator()(int value) { writer.Varint(static_cast<std::uint32_t>(value)); }
    void operator()(std::uint32_t value) { writer.Fixed32(value); }
    void operator()(std::uint64_t value) {
        writer.Fixed32(static_cast<std::uint32_t>(value));
        writer.Fixed32(static_cast<std::uint32_t>(value >> 32));
    }
    void operator()(std::int64_t value) { (*this)(static_cast<std::uint64_t>(value)); }
    void operator()(float value) { writer.Float(value); }
    void operator()(std::string_view text) { writer.Text(text); }
    void operator()(ByteSpan bytes) { writer.Block(bytes); }
    void operator()(Enumeration auto value) { writer.Byte(static_cast<std::uint8_t>(value)); }

    void operator()(const Properties& properties) {
        writer.Varint(static_cast<std::uint32_t>(properties.Entries().size()));
        for (const auto& [key, value] : properties.Entries()) {
            writer.Text(key);
            writer.Byte(static_cast<std::uint8_t>(value.index()));
            std::visit(*this, value);
        }
    }

    // No count is written, since the size is part of the type.
    template <std::size_t Size>
    void operator()(std::array<float, Size>& numbers) {
        std::ranges::for_each(numbers, *this);
    }

    // for_each copies the visitor. That works here because every copy's writer appends to the same
    // buffer.
    template <class Item>
    void operator()(std::vector<Item>& items) {
        writer.Varint(static_cast<std::uint32_t>(items.size()));
        std::ranges::for_each(items, *this);
    }

    void operator()(Record auto& record) {
        std::apply([this](auto&... fields) { ((*this)(fields), ...); }, record.Fields());
    }
};

/// Reads and checks each kind of field.
struct Decoder {
    ByteReader reader;

    // Does not stop the decoding: the failure sticks in the reader, and later reads yield zero or
    // nothing.
    void Require(bool condition) {
        if (!condition) {
            reader.Fail();
        }
    }

    void operator()(bool& value) { value = reader.Byte() != 0; }
    void operator()(std::uint8_t& value) { value = reader.Byte(); }
    void operator()(std::uint32_t& value) { value = reader.Fixed32(); }
    void operator()(std::uint64_t& value) {
        value = reader.Fixed32();
        value |= std::uint64_t{reader.Fixed32()} << 32;
    }
    void operator()(std::int64_t& value) {
        std::uint64_t bits = 0;
        (*this)(bits);
        value = static_cast<std::int64_t>(bits);
    }
    void operator()(ByteSpan& bytes) { bytes = reader.Block(); }

    // Varints above INT_MAX turn negative in the cast and are refused: 2147483648 becomes
    // -2147483648.
    void operator()(int& value) {
        value = static_cast<int>(reader.Varint());
        Require(value >= 0);
    }

    // The view points into the packet. The std::string overload goes through here too, so the size
    // limit holds for every text field and property key, but not for property values.
    void operator()(std::string_view& name) {
        name = reader.Text();
        Require(name.size() <= Protocol::MaxNameSize);
    }

    void operator()(std::string& name) {
        std::string_view text;
        (*this)(text);
        name = text;
    }

    // Needs an enumeration whose Last equals its highest enumerator; a new one at the end must
    // move Last, or it is refused here.
    template <Enumeration T>
    void operator()(T& value) {
        value = static_cast<T>(reader.Byte());
        Require(value <= T::Last);
    }

    // The count is checked before the loop, so 65 announced entries fail without one being read. A
    // repeated key keeps its last value, because Set overwrites.
    void operator()(Properties& properties) {
        const std::size_t count = reader.Count();
        Require(count <= Protocol::MaxPropertyCount);
        for (std::size_t index = 0; index < count && reader.IsOk(); ++index) {
            std::string_view key;
            (*this)(key);
            properties.Set(key, ReadPropertyValue());
        }
        Require(FitsLimits(properties));
    }

    PropertyValue ReadPropertyValue() {
        switch (reader.Byte()) { // The index in PropertyValue.
        case 0: return {};
        case 1: return reader.Byte() != 0;
        // Unlike an int field, a property may be negative: -1 travels as 4294967295 and casts back
        // to -1.
        case 2: return static_cast<int>(reader.Varint());
        case 3: return reader.Float();
        case 4: return std::string(reader.Text());
        default: reader.Fail(); return {};
        }
    }

    template <std::size_t Size>
    void operator()(std::array<float, Size>& numbers) {
        for (float& number : numbers) {
            number = reader.Float();
            Require(std::isfinite(number));
        }
    }

    // A plain loop, because a copied Decoder, as for_each would make, would advance its own reader
    // and leave this one behind.
    template <class Item>
    void operator()(std::vector<Item>& items) {
        for (std::size_t left = reader.Count(); left > 0 && reader.IsOk(); --left) {
            (*this)(items.emplace_back());
        }
    }

    // Nested records pass through here as well, so the Player inside an EnterRoom gets its own
    // check. IsSound runs only on a record that was read without failure.
    void operator()(Record auto& record) {
        std::apply([this](auto&... fields) { ((*this)(fields), ...); }, record.Fields());
        Require(reader.IsOk() && IsSound(record));
    }

    // What the types of the fields cannot say.
    static bool IsSound(const auto&) { return true; }
    static bool IsSound(const RoomOptions& options) { return options.listedKeys.size() <= Protocol::MaxPropertyCount; }
    static bool IsSound(const Player& player) { return player.actor <= Protocol::MaxActor; }
    // Zero is RoomActor, so whoever has entered must have a number from 1 to MaxActor.
    static bool IsSound(const EnteredRoom& room) { return room.actor > 0 && room.actor <= Protocol::MaxActor; }
    static bool IsSound(const EnterRoom& request) {
        return !request.name.empty() && request.playerTemplates.size() <= Protocol::MaxPlayerTemplates;
    }
    static bool IsSound(const Call& call) { return AreValues(call.arguments); }
    static bool IsSound(const Streams& streams) { return AreStreamChanges(streams.changes); }
    static bool IsSound(const WriteScore& write) { return !write.board.empty(); }
    // The int overload has already refused a negative count.
    static bool IsSound(const GetScores& request) {
        return !request.board.empty() && request.count <= Protocol::MaxScoresAsked;
    }
    static bool IsSound(const Scores& scores) { return scores.rows.size() <= Protocol::MaxScoresAsked; }
    static bool IsSound(const Voice& voice) { return voice.frame.size() <= Protocol::MaxVoiceFrameSize; }
};

// Turns a number known only at run time into a variant alternative, through a table with one maker
// for each: 1 gives a blank Goodbye. The number must be below the size of the variant, as nothing
// is checked here.
template <std::size_t... Numbers>
Message BlankMessage(std::size_t number, std::index_sequence<Numbers...>) {
    static constexpr std::array makers{+[] { return Message(std::in_place_index<Numbers>); }...};
    return makers[number]();
}

} // namespace

void Append(Bytes& packet, Message message) {
    Encoder encoder{ByteWriter(packet)};
    const std::size_t start = encoder.writer.BeginBlock();
    encoder.writer.Byte(static_cast<std::uint8_t>(message.index()));
    std::visit(encoder, message);
    encoder.writer.EndBlock(start);
}

std::optional<Message> Decode(ByteSpan block) {
    constexpr std::size_t messageCount = std::variant_size_v<Message>;
    Decoder decoder{ByteReader(block)};
    // An empty block yields 0, the number of Hello, but the reader has then failed and IsComplete
    // refuses the message below.
    const std::size_t number = decoder.reader.Byte();
    if (number >= messageCount) {
        return std::nullopt;
    }
    Message message = BlankMessage(number, std::make_index_sequence<messageCount>());
    std::visit(decoder, message);
    if (!decoder.reader.IsComplete()) {
        return std::nullopt;
    }
    return message;
}

// Reads no further than the version and ignores the bytes behind it, so a Hello whose later fields
// differ still gives an answer.
std::optional<int> HelloVersion(ByteSpan block) {
    ByteReader reader(block);
    const bool isHello = reader.Byte() == Message(Hello()).index();
    const int version = static_cast<int>(reader.Varint());
    return isHello && reader.IsOk() ? std::optional(version) : std::nullopt;
}

std::uint32_t NameHash(std::string_view name) {
    std::uint32_t hash = 2166136261U;
    for (const char character : name) {
        // Without the cast, bytes from 128 up would be negative where char is signed, and the hash
        // would differ between platforms.
        hash = (hash ^ static_cast<std::uint8_t>(character)) * 16777619U;
    }
    return hash;
}

std::size_t EncodedSize(const Properties& properties) {
    // Covers the worst case of an int under a 255-byte key: two bytes for the key's length, one
    // for the type and five for the value. A short entry is overestimated: "hp" with 5 counts as
    // 10 and takes 5.
    constexpr std::size_t overheadPerEntry = 8;
    std::size_t size = 0;
    for (const auto& [key, value] : properties.Entries()) {
        const std::string* text = std::get_if<std::string>(&value);
        size += overheadPerEntry + key.size() + (text ? text->size() : 0);
    }
    return size;
}

bool FitsLimits(const Properties& properties) {
    return properties.Entries().size() <= Protocol::MaxPropertyCount &&
           EncodedSize(properties) <= Protocol::MaxPropertiesSize;
}

void SetRoomOption::ApplyTo(RoomOptions& options) const {
    switch (option) {
    case Option::IsOpen: options.isOpen = value != 0; break;
    case Option::IsVisible: options.isVisible = value != 0; break;
    case Option::MaxPlayers: options.maxPlayers = value; break;
    }
}

} // namespace Halvesk::Wire
