/*
 * Builds the options for new rooms and reads and writes the properties of existing ones. Setters
 * act on the current room and do nothing outside one. Getters come in two kinds: those without a
 * room argument read the current room, and those with a RoomInfo read an entry of the lobby's
 * list. Both kinds go through GetCustomProperty with a default, so a missing key is never an
 * error. GetRoomDescription combines several of these reads into the text of a lobby row.
 */
#include "foundation/rooms/RoomPropertiesController.h"

#include "foundation/text/StringHasher.h"
#include "platform/network/Network.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"
#include "ui/localization/LocalizedStringsCore.h"

#include <stdexcept>
#include <utility>

namespace Halvesk {
namespace {

// Accepts 0 to 255 and throws for anything else, such as -1 or 256. A bare cast would turn 256
// into 0.
std::uint8_t AsPlayerLimit(int count) {
    if (!std::in_range<std::uint8_t>(count)) {
        throw std::out_of_range("A room holds at most 255 players");
    }
    return static_cast<std::uint8_t>(count);
}

/// What every room starts from.
RoomOptions OptionsOfWaitingRoom(MapNames mapName, GameType gameType, bool isRain) {
    RoomOptions options;
    // The time, progression and wave keys are listed here although no value is set yet. Until a
    // setter writes the time or the wave, their getters return 0.
    options.listedKeys = {RoomKeys::gameType, RoomKeys::gameState,       RoomKeys::gameMap,
                          RoomKeys::gameTime, RoomKeys::gameProgression, RoomKeys::waveIndex};
    options.properties.Set(RoomKeys::gameState, GameStates::Waiting)
        .Set(RoomKeys::gameMap, mapName)
        .Set(RoomKeys::gameType, gameType)
        .Set(RoomKeys::isRain, isRain);
    return options;
}

/// The connection may be lost at any moment of a match, which goes on until its fade has ended.
template <class T>
void WriteToRoom(const char* key, T value) {
    if (const Ref<NetworkRoom> room = Network::CurrentRoom()) {
        room->SetProperty(key, value);
    }
}

// Waves and Payload share the waveIndex key, as wave or stage number. With an index of 4 the label
// comes first and then 4, whereas a Deathmatch with 7 minutes left puts the 7 before its label.
std::string DescribeRunningMatch(const RoomInfo& room) {
    const GameType gameType = RoomPropertiesController::GetGameType(room);
    const int waveIndex = RoomPropertiesController::GetWaveIndex(room);
    switch (gameType) {
    case GameType::Waves: return fmt::format("{} {}", LocalizedStringsCore::lbWave, waveIndex);
    case GameType::Payload: return fmt::format("{} {}", LocalizedStringsCore::lbStage, waveIndex);
    case GameType::Deathmatch:
        return fmt::format("{} {}", RoomPropertiesController::GetGameTime(room), LocalizedStringsCore::lbMinsLeft);
    // An unhandled game type is logged and gives an empty text, so the row still works without a
    // description.
    default: Log::Info("There is game type with not defined room description: {}", ToText(gameType)); return {};
    }
}

} // namespace

void RoomPropertiesController::SetRoomProperties(bool isPassworded, std::string_view password, MapNames mapName,
                                                 GameType gameType, bool isSkippingInitialWaves,
                                                 bool isFastShootingLocked, bool isRain, bool isQuest1Compatible,
                                                 int maxPlayerCount) {
    RoomOptions options = OptionsOfWaitingRoom(mapName, gameType, isRain);
    // Adds to the common keys. The rain and skipped-waves properties are set but not listed, and
    // their getters read only the current room.
    options.listedKeys.insert(options.listedKeys.end(), {RoomKeys::isPassworded, RoomKeys::password,
                                                         RoomKeys::isFastShootingLocked, RoomKeys::quest1Compatible});
    // Throws for a count that does not fit. Since Options is assigned only at the end, the
    // previous options then remain whole.
    options.maxPlayers = AsPlayerLimit(maxPlayerCount);
    options.properties.Set(RoomKeys::isSkippingInitialWaves, isSkippingInitialWaves)
        .Set(RoomKeys::isFastShootingLocked, isFastShootingLocked)
        .Set(RoomKeys::quest1Compatible, isQuest1Compatible)
        .Set(RoomKeys::isPassworded, isPassworded)
        .Set(RoomKeys::password, StringHasher::GetStringSha256Hash(password));
    Options = std::move(options);
}

// Returns the options to the caller and leaves the shared Options untouched, so an offline game
// does not change what the next multiplayer room is created with. The room takes one player and is
// neither visible nor open.
RoomOptions RoomPropertiesController::SetOfflineRoomProperties(MapNames mapName, GameType gameType, bool isRain) {
    RoomOptions options = OptionsOfWaitingRoom(mapName, gameType, isRain);
    options.maxPlayers = 1;
    options.isVisible = false;
    options.isOpen = false;
    return options;
}

void RoomPropertiesController::SetGameType(GameType gameType) {
    WriteToRoom(RoomKeys::gameType, gameType);
}

void RoomPropertiesController::SetGameState(GameStates gameState) {
    WriteToRoom(RoomKeys::gameState, gameState);
}

void RoomPropertiesController::SetGameMap(MapNames mapNames) {
    WriteToRoom(RoomKeys::gameMap, mapNames);
}

void RoomPropertiesController::SetGameTime(int leftMinutes) {
    WriteToRoom(RoomKeys::gameTime, leftMinutes);
}

void RoomPropertiesController::SetWaveIndex(int waveIndex) {
    WriteToRoom(RoomKeys::waveIndex, waveIndex);
}

// The range check runs only inside a room, where a count outside 0 to 255 throws. Outside a room
// any count is ignored.
void RoomPropertiesController::SetMaxPlayers(int maxPlayersCount) {
    if (const Ref<NetworkRoom> room = Network::CurrentRoom()) {
        room->SetMaxPlayers(AsPlayerLimit(maxPlayersCount));
    }
}

GameType RoomPropertiesController::GetGameType() {
    // Menu stands for being outside a room. Inside one, a missing key gives GameType{} instead.
    return Network::InRoom() ? GetCustomProperty(RoomKeys::gameType, GameType{}) : GameType::Menu;
}

GameStates RoomPropertiesController::GetGameState() {
    // GameStates{} is Waiting, the first enumerator, so this also reads as Waiting outside a room.
    // Callers that need to tell the two apart must check for the room themselves.
    return GetCustomProperty(RoomKeys::gameState, GameStates{});
}

MapNames RoomPropertiesController::GetGameMap() {
    return GetCustomProperty(RoomKeys::gameMap, MapNames{});
}

std::string RoomPropertiesController::GetGameMapString() {
    std::string name = ToText(GetGameMap());
    Log::Info("Room properties get gamemap: {}", name);
    return name;
}

bool RoomPropertiesController::GetQuest1Compatibility() {
    return GetCustomProperty(RoomKeys::quest1Compatible, false);
}

int RoomPropertiesController::GetMaxPlayers() {
    return Network::InRoom() ? Network::CurrentRoom()->MaxPlayers() : 0;
}

bool RoomPropertiesController::IsRain() {
    return GetCustomProperty(RoomKeys::isRain, false);
}

bool RoomPropertiesController::IsSkippingInitialWaves() {
    return GetCustomProperty(RoomKeys::isSkippingInitialWaves, false);
}

bool RoomPropertiesController::IsFastShootingLocked() {
    return GetCustomProperty(RoomKeys::isFastShootingLocked, false);
}

const Properties& RoomPropertiesController::CurrentProperties() {
    // Static because a reference to it is returned, which must stay valid after the call. It lets
    // the getters read their defaults outside a room without a check of their own.
    static const Properties none;
    return Network::InRoom() ? Network::CurrentRoom()->CustomProperties() : none;
}

GameType RoomPropertiesController::GetGameType(const RoomInfo& room) {
    return GetCustomProperty(room, RoomKeys::gameType, GameType{});
}

GameStates RoomPropertiesController::GetGameState(const RoomInfo& room) {
    // A listed room without this key reads as Waiting, and so gets the waiting text in
    // GetRoomDescription.
    return GetCustomProperty(room, RoomKeys::gameState, GameStates{});
}

MapNames RoomPropertiesController::GetGameMap(const RoomInfo& room) {
    return GetCustomProperty(room, RoomKeys::gameMap, MapNames{});
}

int RoomPropertiesController::GetGameTime(const RoomInfo& room) {
    return GetCustomProperty(room, RoomKeys::gameTime, 0);
}

int RoomPropertiesController::GetWaveIndex(const RoomInfo& room) {
    return GetCustomProperty(room, RoomKeys::waveIndex, 0);
}

bool RoomPropertiesController::GetIsFastShootingLocked(const RoomInfo& room) {
    return GetCustomProperty(room, RoomKeys::isFastShootingLocked, false);
}

std::string RoomPropertiesController::GetRoomDescription(const RoomInfo& room) {
    const GameStates state = GetGameState(room);
    switch (state) {
    case GameStates::Waiting: return LocalizedStringsCore::lbWaiting;
    case GameStates::Restarting: return LocalizedStringsCore::lbRestarting;
    case GameStates::Playing: return DescribeRunningMatch(room);
    // Closing has no case of its own, so it ends here with a log entry and an empty text.
    default: Log::Info("There is game state with not defined rom desctiption: {}", ToText(state)); return {};
    }
}

} // namespace Halvesk
