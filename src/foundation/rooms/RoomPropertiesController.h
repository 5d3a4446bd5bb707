#pragma once

#include "foundation/maps/GameType.h"
#include "foundation/maps/MapNames.h"
#include "platform/network/protocol/RoomInfo.h"
#include "platform/system/GameState.h"

#include <string>
#include <string_view>

namespace Halvesk {

/// The state of a room's match, as the lobby sees it.
enum class GameStates { Waiting, Playing, Restarting, Closing };

/// The keys of a room's properties.
namespace RoomKeys {
inline constexpr const char* gameType = "gameType";
inline constexpr const char* gameState = "gameState";
inline constexpr const char* gameMap = "gameMap";
inline constexpr const char* gameTime = "gameTime";
inline constexpr const char* gameProgression = "gameProgression";
inline constexpr const char* waveIndex = "waveIndex";
inline constexpr const char* isPassworded = "isPassworded";
inline constexpr const char* password = "password";
inline constexpr const char* isFastShootingLocked = "isFastShootingLocked";
inline constexpr const char* quest1Compatible = "quest1Compatible";
inline constexpr const char* isSkippingInitialWaves = "isSkippingInitialWaves";
inline constexpr const char* isRain = "isRain";
inline constexpr const char* tournament = "Tournament";
} // namespace RoomKeys

/// The facts that a room shares about its match. A key that is absent or wrongly typed reads as 0 or false.
class RoomPropertiesController {
public:
    /// What the next multiplayer room is created with.
    static inline RoomOptions Options;
    static inline const auto kept = GameState::Initial(Options);

    /// Builds Options. Only the password's hash is kept.
    static void SetRoomProperties(bool isPassworded, std::string_view password, MapNames mapName, GameType gameType,
                                  bool isSkippingInitialWaves, bool isFastShootingLocked, bool isRain,
                                  bool isQuest1Compatible, int maxPlayerCount);
    static RoomOptions SetOfflineRoomProperties(MapNames mapName, GameType gameType, bool isRain);

    // The current room.
    static void SetGameType(GameType gameType);
    static void SetGameState(GameStates gameState);
    static void SetGameMap(MapNames mapNames);
    static void SetGameTime(int leftMinutes);
    static void SetWaveIndex(int waveIndex);
    static void SetMaxPlayers(int maxPlayersCount);

    /// Menu outside a room.
    static GameType GetGameType();
    static GameStates GetGameState();
    static MapNames GetGameMap();
    /// The scene to load.
    static std::string GetGameMapString();
    static bool GetQuest1Compatibility();
    static int GetMaxPlayers();
    static bool IsRain();
    static bool IsSkippingInitialWaves();
    static bool IsFastShootingLocked();
    /// None outside a room.
    static const Properties& CurrentProperties();

    template <class M>
    static M GetCustomProperty(std::string_view key, M defaultValue) {
        return CurrentProperties().Get<M>(key).value_or(defaultValue);
    }

    // A room of the lobby's list.
    static GameType GetGameType(const RoomInfo& room);
    static GameStates GetGameState(const RoomInfo& room);
    static MapNames GetGameMap(const RoomInfo& room);
    static int GetGameTime(const RoomInfo& room);
    static int GetWaveIndex(const RoomInfo& room);
    static bool GetIsFastShootingLocked(const RoomInfo& room);
    /// The status text of the room's row; empty for a state that has none.
    static std::string GetRoomDescription(const RoomInfo& room);

    template <class M>
    static M GetCustomProperty(const RoomInfo& room, std::string_view key, M defaultValue) {
        return room.properties.Get<M>(key).value_or(defaultValue);
    }
};

} // namespace Halvesk
