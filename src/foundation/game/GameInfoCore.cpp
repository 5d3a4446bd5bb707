/*
 * Reads and writes the player's name, the game modes, the platform and whether the store worked,
 * through the preferences. Bots keep their name in memory instead, and arcade builds have no
 * chosen name. AssignPlayerNameFromClientSdk asks the store for its user, and TakeStoreUser turns
 * the answer into a name, an ID and the working flag.
 */
#include "foundation/game/GameInfoCore.h"

#include "foundation/settings/HalveskPrefs.h"
#include "platform/network/Network.h"
#include "platform/storage/Preferences.h"
#include "platform/store/Store.h"
#include "platform/system/GameState.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <optional>

namespace Halvesk {
namespace {

constexpr std::string_view playerNameKey = "PlayerName";
constexpr std::string_view chosenPlayerNameKey = "ChosenPlayerName";
constexpr std::string_view gameModeKey = "GameMode";
constexpr std::string_view singleplayerGameModeKey = "SingleplayerGameMode";
constexpr std::string_view vrPlatformKey = "VRPlatform";
constexpr std::string_view clientSdkWorkingKey = "IsClientSdkWorkingKey";

/// The room service's version as it was first asked for, with the private server's code once one is chosen.
std::optional<std::string> photonAppVersion;
const auto appVersion = GameState::Initial(photonAppVersion);

/// The store is asked at every entry into the menu, and its name must not replace one of the player's own.
std::string PreferredName(const std::string& storeName) {
    // The Viveport name comes first, then the chosen one, then the store's. An arcade build reads
    // the chosen name as empty, so there the store's name follows directly.
    if (!GameInfoCore::ViveportPlayerName.empty()) {
        return GameInfoCore::ViveportPlayerName;
    }
    const std::string chosen = GameInfoCore::ChosenPlayerName();
    return chosen.empty() ? storeName : chosen;
}

void TakeStoreUser(const StoreAnswer<StoreUser>& user) {
    // On an error the name and ID stay as they were, and only the flag changes.
    if (!user.IsError()) {
        GameInfoCore::SetPlayerName(PreferredName(user.value.name));
        GameInfoCore::OculusPlayerID = ToText(user.value.id);
    }
    GameInfoCore::SetWasClientSdkWorking(!user.IsError());
}

} // namespace

bool IsMobileQuality() {
    return GameInfoCore::GameQuality == Quality::Mobile;
}

std::string GameInfoCore::PlayerName() {
    return IsBot ? botName : Preferences::GetString(playerNameKey, "DefaultName");
}

void GameInfoCore::SetPlayerName(std::string_view name) {
    // A bot's name stays out of the preferences, where it would replace the one saved for the
    // player.
    if (IsBot) {
        botName = name;
        return;
    }
    Preferences::SetString(playerNameKey, name);
    Log::Banner("Player name: {}", name);
}

std::string GameInfoCore::ChosenPlayerName() {
    // A name saved before the run became arcade is ignored here, not erased.
    return isArcadeBuild ? "" : Preferences::GetString(chosenPlayerNameKey);
}

void GameInfoCore::SetChosenPlayerName(std::string_view name) {
    if (!isArcadeBuild) {
        Preferences::SetString(chosenPlayerNameKey, name);
    }
}

GameInfoCore::GameModeType GameInfoCore::GameMode() {
    // A missing or unknown text gives Singleplayer. The mode is saved by its name, so renaming an
    // enumerator makes values saved under the old name fall back to this too.
    return ParseEnum<GameModeType>(Preferences::GetString(gameModeKey)).value_or(GameModeType::Singleplayer);
}

void GameInfoCore::SetGameMode(GameModeType mode) {
    Preferences::SetString(gameModeKey, EnumName(mode));
    Log::Banner("Game mode: {}", EnumName(mode));
}

GameInfoCore::SingleplayerGameType GameInfoCore::SingleplayerGameMode() {
    return ParseEnum<SingleplayerGameType>(Preferences::GetString(singleplayerGameModeKey))
        .value_or(SingleplayerGameType::WithoutSpells);
}

void GameInfoCore::SetSingleplayerGameMode(SingleplayerGameType mode) {
    Preferences::SetString(singleplayerGameModeKey, EnumName(mode));
    Log::Banner("Singleplayer Game mode: {}", EnumName(mode));
}

VRSDK GameInfoCore::VRPlatform() {
    // Saved as a number, so changing the values of VRSDK would change what existing preferences
    // mean.
    return static_cast<VRSDK>(Preferences::GetInt(vrPlatformKey));
}

void GameInfoCore::SetVRPlatform(VRSDK platform) {
    Preferences::SetInt(vrPlatformKey, static_cast<int>(platform));
}

bool GameInfoCore::WasClientSdkWorking() {
    return HalveskPrefs::GetBool(clientSdkWorkingKey, false);
}

void GameInfoCore::SetWasClientSdkWorking(bool wasWorking) {
    HalveskPrefs::SetBool(clientSdkWorkingKey, wasWorking);
    Log::Banner("IsClientSdkWorking: {}", ToText(wasWorking));
}

std::string& GameInfoCore::PhotonAppVersion() {
    // The first call copies the network setting and later calls return that copy. It has to come
    // before SetPhotonAppVersion if the copy is to hold the value from before the change.
    if (!photonAppVersion) {
        photonAppVersion = Network::Settings().applicationVersion;
    }
    return *photonAppVersion;
}

void GameInfoCore::SetPhotonAppVersion(std::string_view appVersion) {
    // Changes the network setting only; a copy already taken by PhotonAppVersion stays as it is.
    Network::Settings().applicationVersion = appVersion;
}

void GameInfoCore::AssignPlayerNameFromClientSdk() {
    // On OpenVR the store is not asked, so the saved name and flag stay untouched.
    if (VRPlatform() == VRSDK::OpenVR) {
        return;
    }
    // A store that throws when started or asked counts as not working, and the name is kept.
    // Errors that arrive in the answer itself go through TakeStoreUser.
    try {
        Store::Current().EnsureInitialized();
        Store::Current().GetLoggedInUser(TakeStoreUser);
    } catch (const std::exception&) {
        SetWasClientSdkWorking(false);
    }
}

} // namespace Halvesk
