/*
 * Turns network traffic into JSON and JSON into call arguments. While a SentMessages exists, a tap
 * on the network runtime copies each message into its queue, and the Take methods empty that
 * queue, as raw entries or as text. NextValueAsJson decodes the tagged bytes of a value and
 * AppendValue writes them, so the two must agree on the layout of every type they share. The JSON
 * is put together by hand, without spaces, from the small ToJson overloads.
 */
#include "drive/NetworkReport.h"

#include "platform/network/Network.h"
#include "platform/network/protocol/ValueType.h"
#include "platform/system/Strings.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace Halvesk {
namespace {

// Bounds the memory of a long run; beyond it the oldest messages go first.
constexpr std::size_t MostRecordedMessages = 200'000;

std::string ToJson(std::monostate) {
    return "null";
}

std::string ToJson(bool value) {
    return value ? "true" : "false";
}

std::string ToJson(int value) {
    return std::to_string(value);
}

std::string ToJson(float value) {
    // JSON has no NaN or infinity, so both become null.
    return std::isfinite(value) ? fmt::format("{}", value) : "null";
}

// Pass a string or a string_view here: a bare character pointer would prefer the conversion to
// bool and come out as true.
std::string ToJson(std::string_view text) {
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '"' || character == '\\' || static_cast<unsigned char>(character) < ' ') {
            quoted += fmt::format("\\u{:04x}", int{character});
        } else {
            quoted += character;
        }
    }
    return quoted + '"';
}

void AppendListed(std::string& list, const std::string& item) {
    list += list.empty() ? item : ',' + item;
}

// Calls next exactly count times, in order, so it may consume a reader as it goes. A count of zero
// gives [].
template <class Next>
std::string JsonList(std::size_t count, Next next) {
    std::string items;
    for (; count > 0; --count) {
        AppendListed(items, next());
    }
    return '[' + items + ']';
}

// Reads the type's byte and then exactly the bytes that belong to it; a case that took more or
// fewer would garble every value after it. Arrays recurse, and a player comes out as a bare actor
// number, just like an int.
std::string NextValueAsJson(ByteReader& reader) {
    const auto nextFloat = [&] { return ToJson(reader.Float()); };
    switch (static_cast<ValueType>(reader.Byte())) {
    case ValueType::False: return ToJson(false);
    case ValueType::True: return ToJson(true);
    case ValueType::Int: return ToJson(static_cast<int>(reader.Fixed32()));
    case ValueType::Float: return nextFloat();
    case ValueType::Text: return ToJson(reader.Text());
    case ValueType::Vector: return JsonList(3, nextFloat);
    case ValueType::Quaternion: return JsonList(4, nextFloat);
    case ValueType::Player: return ToJson(static_cast<int>(reader.Varint()));
    case ValueType::Array: return JsonList(reader.Count(), [&] { return NextValueAsJson(reader); });
    case ValueType::Registered: {
        const int code = reader.Byte();
        // A reader of its own confines the list to this block. The number of bytes is taken before
        // the first one is read.
        ByteReader bytes(reader.Block());
        const std::string list = JsonList(bytes.Rest().size(), [&] { return ToJson(int{bytes.Byte()}); });
        return fmt::format(R"({{"code":{},"bytes":{}}})", code, list);
    }
    default: return ToJson(std::monostate());
    }
}

std::string ToJson(const Properties& properties) {
    std::string fields;
    for (const auto& [key, value] : properties.Entries()) {
        AppendListed(fields, ToJson(key) + ':' + std::visit([](const auto& held) { return ToJson(held); }, value));
    }
    return '{' + fields + '}';
}

// Appends one value with its type in front, recursing for lists. Null, and an object with other or
// additional keys, is refused.
void AppendValue(Bytes& bytes, const nlohmann::ordered_json& value) {
    Stream stream(bytes);
    const auto floats = [&](const nlohmann::ordered_json& list, std::size_t count) {
        // Checks length and content before converting, so the error can show the offending list.
        // Whole numbers are accepted and become floats.
        if (!list.is_array() || list.size() != count ||
            !std::ranges::all_of(list, [](const auto& number) { return number.is_number(); })) {
            throw std::runtime_error(fmt::format("{} is not a list of {} numbers", list.dump(), count));
        }
        return list.get<std::vector<float>>();
    };
    if (value.is_boolean()) {
        stream.Write(value.get<bool>());
    } else if (value.is_number_integer()) {
        stream.Write(value.get<int>());
    } else if (value.is_number()) {
        stream.Write(value.get<float>());
    } else if (value.is_string()) {
        stream.Write(value.get<std::string>());
    } else if (value.is_array()) {
        // The list's type and length come first and its items follow in the same bytes: [1, true]
        // is the array's type, a 2, then an int and a bool. An empty list is just the type and a
        // 0.
        ByteWriter array(bytes);
        array.Byte(static_cast<std::uint8_t>(ValueType::Array));
        array.Varint(static_cast<std::uint32_t>(value.size()));
        for (const auto& item : value) {
            AppendValue(bytes, item);
        }
    } else if (value.is_object() && value.size() == 1 && value.contains("vector")) {
        const std::vector<float> xyz = floats(value["vector"], 3);
        stream.Write(Vector3{xyz[0], xyz[1], xyz[2]});
    } else if (value.is_object() && value.size() == 1 && value.contains("quaternion")) {
        const std::vector<float> xyzw = floats(value["quaternion"], 4);
        Quaternion rotation;
        rotation.x = xyzw[0];
        rotation.y = xyzw[1];
        rotation.z = xyzw[2];
        rotation.w = xyzw[3];
        stream.Write(rotation);
    } else if (value.is_object() && value.size() == 1 && value.contains("player") &&
               value["player"].is_number_unsigned()) {
        ByteWriter player(bytes);
        player.Byte(static_cast<std::uint8_t>(ValueType::Player));
        player.Varint(value["player"].get<std::uint32_t>());
    } else {
        throw std::runtime_error(fmt::format("{} is no value that a call can carry", value.dump()));
    }
}

} // namespace

// The outer list gets no type or length of its own. Its values simply follow each other, which is
// how ValuesAsJson reads them, until the bytes run out.
Bytes ValuesFromJson(const nlohmann::ordered_json& values) {
    if (!values.is_array()) {
        throw std::runtime_error("VALUES must be a JSON list");
    }
    Bytes bytes;
    for (const auto& value : values) {
        AppendValue(bytes, value);
    }
    return bytes;
}

std::string SentMessages::Entry::ValuesAsJson() const {
    std::string items;
    for (ByteReader reader(values); reader.HasMore();) {
        AppendListed(items, NextValueAsJson(reader));
    }
    return '[' + items + ']';
}

SentMessages::SentMessages() {
    // The tap holds this object's address, which is why the class cannot be copied and why the
    // destructor removes the tap. The values are copied, so an entry does not depend on the
    // message it came from.
    NetworkRuntime::SetTap([this](const SentMessage& sent) {
        if (entries.size() == MostRecordedMessages) {
            entries.pop_front();
        }
        entries.push_back({sent.kind, sent.viewId, sent.name, sent.target, {sent.values.begin(), sent.values.end()}});
    });
}

SentMessages::~SentMessages() {
    NetworkRuntime::SetTap({});
}

std::deque<SentMessages::Entry> SentMessages::Take() {
    return std::exchange(entries, {});
}

// Goes through Take and so empties the record, as TakeCalls does too; whichever runs first leaves
// nothing for the other.
std::string SentMessages::TakeAsJson() {
    std::string items;
    for (const Entry& entry : Take()) {
        AppendListed(items, fmt::format(R"({{"kind":"{}","view":{},"name":{},"target":{},"values":{}}})",
                                        ToLower(ToText(entry.kind)), entry.view, ToJson(entry.name),
                                        ToJson(entry.target), entry.ValuesAsJson()));
    }
    return '[' + items + ']';
}

std::vector<std::string> SentMessages::TakeCalls() {
    std::vector<std::string> calls;
    for (const Entry& entry : Take()) {
        // Messages of other kinds are dropped for good here, since Take has already removed them.
        if (entry.kind == SentMessage::Kind::Call) {
            calls.push_back(fmt::format("{} {} {}", entry.name, entry.target, entry.ValuesAsJson()));
        }
    }
    return calls;
}

std::string RoomAsJson() {
    std::string players;
    for (const Ref<NetworkPlayer>& player : Network::Players()) {
        AppendListed(players, fmt::format(R"({{"actor":{},"nickname":{},"properties":{}}})", player->ActorNumber(),
                                          ToJson(player->Nickname()), ToJson(player->CustomProperties())));
    }
    const Ref<NetworkRoom> room = Network::CurrentRoom();
    // Outside a room the name is null, the limit 0 and the properties {}. The formatter writes a
    // bool as true or false, which is valid JSON as it stands.
    return fmt::format(R"({{"name":{},"isMaster":{},"maxPlayers":{},"properties":{},"players":[{}]}})",
                       room ? ToJson(room->Name()) : "null", Network::IsMaster(), room ? room->MaxPlayers() : 0,
                       ToJson(room ? room->CustomProperties() : Properties()), players);
}

} // namespace Halvesk
