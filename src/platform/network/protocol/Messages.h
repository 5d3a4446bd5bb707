#pragma once

#include "platform/network/protocol/Bytes.h"
#include "platform/network/protocol/RoomInfo.h"

#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

/// Everything that client and server say to each other; see docs/protocol.md. Fields() gives the order on the wire.
/// Spans and views point into the packet that the message was read from.
namespace Halvesk::Wire {

/// Who sent a relayed message. The server overwrites whatever a client puts here.
struct Stamp {
    int actor = 0;
    bool wasMaster = false;

    auto Fields() { return std::tie(actor, wasMaster); }
};

struct Player {
    int actor = 0;
    std::string nickname;
    Properties properties;

    auto Fields() { return std::tie(actor, nickname, properties); }
};

/// A message that says everything by its type.
struct Signal {
    static auto Fields() { return std::tie(); }
};

// The connection. Hello and Goodbye keep their numbers, and the version its place, in every protocol version.

struct Hello {
    int protocolVersion = 0;
    std::string applicationVersion;
    std::string region;

    auto Fields() { return std::tie(protocolVersion, applicationVersion, region); }
};

struct Goodbye {
    DisconnectCause cause{};

    auto Fields() { return std::tie(cause); }
};

struct Welcome : Signal {};

/// The server repeats it to its sender, behind everything that it had for that client by then.
struct Echo : Signal {};

// Lobbies. The server confirms a join with the first list, and a leave by repeating it.

struct JoinLobby {
    std::string name;

    auto Fields() { return std::tie(name); }
};

struct LeaveLobby : Signal {};

struct RoomList {
    bool isFirst = false;
    std::vector<RoomInfo> rooms;

    auto Fields() { return std::tie(isFirst, rooms); }
};

// Entering and leaving rooms. The server confirms a leave by repeating it.

struct EnterRoom {
    bool mayCreate = false;
    bool mayJoin = false;
    std::string name;
    std::string lobby;
    RoomOptions options;
    Player player;
    /// The hash of the password that the player typed; the empty text when none was asked for.
    std::string password;
    /// For a new room: the templates from which any player may create objects of its own. Everything else is made
    /// by the master, as room objects.
    std::vector<std::string> playerTemplates;

    auto Fields() { return std::tie(mayCreate, mayJoin, name, lobby, options, player, password, playerTemplates); }
};

struct EnterFailed {
    RoomError error{};

    auto Fields() { return std::tie(error); }
};

struct EnteredRoom {
    bool wasCreated = false;
    std::string name;
    RoomOptions options;
    int actor = 0;
    int master = 0;
    std::vector<Player> others;

    auto Fields() { return std::tie(wasCreated, name, options, actor, master, others); }
};

struct LeaveRoom : Signal {};

struct PlayerEntered {
    Player player;

    auto Fields() { return std::tie(player); }
};

struct PlayerLeft {
    int actor = 0;
    int master = 0;

    auto Fields() { return std::tie(actor, master); }
};

// The state of a room. The server repeats each change to every player, the writer included.

struct SetRoomProperties {
    Properties changes;

    auto Fields() { return std::tie(changes); }
};

struct SetRoomOption {
    enum class Option : std::uint8_t { IsOpen, IsVisible, MaxPlayers, Last = MaxPlayers };

    Option option{};
    std::uint8_t value = 0;

    auto Fields() { return std::tie(option, value); }
    void ApplyTo(RoomOptions& options) const;
};

struct SetPlayerProperties {
    int actor = 0;
    Properties changes;

    auto Fields() { return std::tie(actor, changes); }
};

struct SetNickname {
    int actor = 0;
    std::string nickname;

    auto Fields() { return std::tie(actor, nickname); }
};

struct SetMaster {
    int actor = 0;

    auto Fields() { return std::tie(actor); }
};

/// The former master has learnt of the hand-over, and sends nothing more as master.
struct AcknowledgeHandOver : Signal {};

struct Kick {
    int actor = 0;

    auto Fields() { return std::tie(actor); }
};

// Networked objects.

struct Call {
    enum class Route : std::uint8_t { Others, OthersBuffered, Everybody, Master, Player, Last = Player };

    Stamp stamp;
    Route route{};
    /// For Route::Player.
    int actor = 0;
    int viewId = 0;
    std::uint32_t nameHash = 0;
    ByteSpan arguments;

    auto Fields() { return std::tie(stamp, route, actor, viewId, nameHash, arguments); }
};

struct Create {
    Stamp stamp;
    std::string_view templateName;
    /// The object's views have consecutive ids, in tree order.
    int firstViewId = 0;
    int viewCount = 0;
    bool isRoomObject = false;
    bool allowsTakeover = false;
    std::array<float, 3> position{};
    std::array<float, 4> rotation{0, 0, 0, 1};

    auto Fields() {
        return std::tie(stamp, templateName, firstViewId, viewCount, isRoomObject, allowsTakeover, position, rotation);
    }
};

struct Destroy {
    int viewId = 0;

    auto Fields() { return std::tie(viewId); }
};

struct Transfer {
    Stamp stamp;
    int viewId = 0;
    int owner = 0;
    /// By the server's word: it came from neither the view's owner nor the master.
    bool isTakeover = false;

    auto Fields() { return std::tie(stamp, viewId, owner, isTakeover); }
};

struct RemoveObjects {
    int actor = 0;

    auto Fields() { return std::tie(actor); }
};

struct RemoveBufferedCalls {
    int actor = 0;

    auto Fields() { return std::tie(actor); }
};

/// The sender is loading another level: what it left in the old one must not reach later joiners.
struct LeaveLevel : Signal {};

/// One send tick: how the sender's streams differ from its last tick. See StreamChanges.h.
struct Streams {
    Stamp stamp;
    /// Everything before is void, and every stream follows whole.
    bool isRestart = false;
    ByteSpan changes;

    auto Fields() { return std::tie(stamp, isRestart, changes); }
};

/// The only message that travels unreliably.
struct Voice {
    Stamp stamp;
    int sequence = 0;
    ByteSpan frame;

    auto Fields() { return std::tie(stamp, sequence, frame); }
};

// Leaderboards, which the server keeps for the games that write them. It answers each request with one Scores, in
// the order of the requests.

enum class ScoreRange : std::uint8_t { Top, AroundUser, Last = AroundUser };

/// The board keeps the better of a user's scores.
struct WriteScore {
    std::string board;
    std::uint64_t userId = 0;
    std::string userName;
    std::int64_t score = 0;

    auto Fields() { return std::tie(board, userId, userName, score); }
};

struct GetScores {
    std::string board;
    /// The one around whom AroundUser centres its rows.
    std::uint64_t userId = 0;
    int count = 0;
    ScoreRange range{};

    auto Fields() { return std::tie(board, userId, count, range); }
};

struct ScoreRow {
    std::string userName;
    /// From 1.
    int rank = 0;
    std::int64_t score = 0;

    auto Fields() { return std::tie(userName, rank, score); }
};

struct Scores {
    enum class Outcome : std::uint8_t { Fine, NoEntry, Failed, Last = Failed };

    Outcome outcome{};
    /// Best first; empty after a write.
    std::vector<ScoreRow> rows;

    auto Fields() { return std::tie(outcome, rows); }
};

/// A message's place in this list is its number on the wire.
using Message =
    std::variant<Hello, Goodbye, Welcome, JoinLobby, LeaveLobby, RoomList, EnterRoom, EnterFailed, EnteredRoom,
                 LeaveRoom, PlayerEntered, PlayerLeft, SetRoomProperties, SetRoomOption, SetPlayerProperties,
                 SetNickname, SetMaster, AcknowledgeHandOver, Kick, Call, Create, Destroy, Transfer, RemoveObjects,
                 RemoveBufferedCalls, LeaveLevel, Streams, Voice, Echo, WriteScore, GetScores, Scores>;

} // namespace Halvesk::Wire
