/*
 * Gives the fuzz targets one cursor over their input, from which choices, altered sample messages
 * and raw blocks are drawn in turn. Every draw moves that cursor, so the order of calls decides
 * what the remaining bytes mean, and equal bytes lead to equal draws. The samples are encoded once
 * per process and copied before they are altered. Their number and order are part of the input's
 * meaning: adding one changes what an existing input selects.
 */
#pragma once

#include "platform/network/protocol/Codec.h"
#include "platform/network/protocol/StreamChanges.h"
#include "platform/network/protocol/ValueType.h"

namespace Halvesk {

/// Reads a fuzzer's bytes as choices and packets. A packet is either raw bytes or a sound message with a few bytes
/// changed, which reaches the logic behind the decoder far sooner.
class FuzzInput {
public:
    /// The one template from which the rooms of the fuzzers let players create objects of their own.
    static constexpr std::string_view PlayerTemplate = "Arrow";

    FuzzInput(const std::uint8_t* data, std::size_t size) : reader({data, size}) {}

    bool HasMore() const { return reader.HasMore(); }
    // Takes one byte, so at most 256 results can be reached, and the count must not be zero. With
    // a count of 10 a byte of 23 gives 3; low results are slightly more frequent because 256 is
    // not a multiple of 10.
    std::size_t Choose(std::size_t count) { return reader.Byte() % count; }

    Bytes Packet() {
        static const std::vector<Bytes> samples = Samples();
        // The extra choice past the last sample stands for raw bytes. Samples and raw case
        // together must not exceed 256, or the last ones could never be picked from one byte.
        const std::size_t choice = Choose(samples.size() + 1);
        if (choice == samples.size()) {
            const ByteSpan raw = reader.Block();
            return {raw.begin(), raw.end()};
        }
        Bytes packet = samples[choice];
        // Makes up to three changes; zero passes the sample on intact. Two changes may hit the
        // same position, and in a packet longer than 256 bytes only the first 256 can be changed.
        for (std::size_t changes = Choose(4); changes > 0; --changes) {
            const std::size_t position = Choose(packet.size());
            packet[position] = reader.Byte();
        }
        return packet;
    }

private:
    // Builds one encoded message per packet, without the block framing, which is left to the
    // caller.
    static std::vector<Bytes> Samples() {
        using namespace Wire;
        const auto type = [](ValueType value) { return static_cast<std::uint8_t>(value); };
        const Bytes number{type(ValueType::Int), 1, 0, 0, 0};
        // An array of one element, a text of length 2.
        const Bytes words{type(ValueType::Array), 1, type(ValueType::Text), 2, 'h', 'i'};
        const Properties properties = Properties().Set("map", 2).Set("key", "text").Set("on", true).Set("x", 0.5f);
        const RoomOptions options{.maxPlayers = 4, .properties = properties, .listedKeys = {"map"}};
        const Stamp master{1, true};

        // One component's block: a bool, an int, a float, no text, a vector and a quaternion, a player, a list.
        Bytes snapshot{0, type(ValueType::True),   type(ValueType::Int),   1, 0, 0, 0, type(ValueType::Float), 0, 0, 0,
                       0, type(ValueType::Absent), type(ValueType::Vector)};
        // Resizing appends zero bytes as the value behind the type just written: 12 for the
        // vector's three floats and, below, 16 for the quaternion's four.
        snapshot.resize(snapshot.size() + 12);
        snapshot.push_back(type(ValueType::Quaternion));
        snapshot.resize(snapshot.size() + 16);
        snapshot.insert(snapshot.end(), {type(ValueType::Player), 1});
        ByteWriter(snapshot).Raw(words);
        // The first byte holds the length of what follows and can be filled in only now. The parts
        // come to 14 + 12 + 1 + 16 + 2 + 6 = 51 bytes, so it becomes 50. A block that grew past
        // 256 bytes would no longer fit its length here.
        snapshot[0] = static_cast<std::uint8_t>(snapshot.size() - 1);
        Bytes changed = snapshot;
        // Index 3 is the first byte of the int, after the length, the bool and the int's type. The
        // block keeps its length and differs in a single byte, as a small change between two
        // snapshots would.
        changed[3] = 9;
        Bytes whole;
        Bytes patch;
        // The first change starts from an empty base and so carries the full block; the second
        // describes the step from snapshot to changed and needs the earlier state to build on.
        StreamChangeWriter(whole).Add(1, {}, snapshot);
        StreamChangeWriter(patch).Add(1, snapshot, changed);

        // Messages without arguments carry their default values. Others aim at particular paths,
        // such as a room with a password or a score of 1LL << 40, which does not fit into 32 bits.
        std::vector<Message> messages{Hello{1, "1", "eu"},
                                      Goodbye(),
                                      Welcome(),
                                      Echo(),
                                      JoinLobby(),
                                      LeaveLobby(),
                                      RoomList{true, {{"A", 1, 4, true, false, properties}}},
                                      EnterRoom{true, true, "A", "", options, {0, "N", properties}},
                                      EnterRoom{.mayJoin = true, .name = "Locked", .password = "6A1E"},
                                      EnterRoom{.mayCreate = true,
                                                .name = "B",
                                                .options = {.properties = Properties().Set("password", "")},
                                                .playerTemplates = {"Arrow", "Player"}},
                                      EnterFailed(),
                                      EnteredRoom{false, "A", options, 2, 1, {{1, "M", properties}}},
                                      LeaveRoom(),
                                      PlayerEntered{{3, "P", properties}},
                                      PlayerLeft{1, 2},
                                      SetRoomProperties{properties},
                                      SetRoomProperties{Properties().Set("gameState", 3).Set("password", "6A1E")},
                                      SetRoomOption(),
                                      SetRoomOption{SetRoomOption::Option::MaxPlayers, 1},
                                      SetPlayerProperties{1, properties},
                                      SetNickname{1, "O"},
                                      SetMaster{2},
                                      AcknowledgeHandOver(),
                                      Kick{2},
                                      RemoveObjects{1},
                                      RemoveBufferedCalls{1},
                                      LeaveLevel(),
                                      Streams{master, true, whole},
                                      Streams{master, false, patch},
                                      Voice{master, 1, number},
                                      WriteScore{"ElvenTown", 7, "N", 250},
                                      WriteScore{"ElvenTown", 8, "O", 1LL << 40},
                                      GetScores{"ElvenTown", 7, 10, ScoreRange::AroundUser},
                                      GetScores{"HumanCastle", 9, 100, ScoreRange::Top},
                                      Scores{Scores::Outcome::Fine, {{"N", 1, 250}}}};
        // Dividing by 10,000 gives 0, 1 and 2 as the number in the first Create's stamp, so the
        // ids cover three different ranges. Each id is created, destroyed, transferred and called,
        // which lets altered packets act on objects that other packets made.
        for (const int viewId : {1, 10'001, 20'001}) {
            messages.insert(messages.end(),
                            {Create{{viewId / 10'000, true}, "BeaconTower", viewId, 2}, Destroy{viewId},
                             Create{{}, PlayerTemplate, viewId, 1}, Create{{}, "Orc", viewId, 3, true},
                             Transfer{master, viewId, 2},
                             Call{master, Call::Route::OthersBuffered, 2, viewId, NameHash("RpcOwnersSignal"), number},
                             Call{master, Call::Route::Others, 2, viewId, NameHash("RpcSetWatchwords"), words},
                             Call{master, Call::Route::Player, 2, viewId, NameHash("RpcPutOut"), {}}});
        }
        std::vector<Bytes> packets;
        for (const Message& message : messages) {
            Append(packets.emplace_back(), message);
        }
        return packets;
    }

    ByteReader reader;
};

} // namespace Halvesk
