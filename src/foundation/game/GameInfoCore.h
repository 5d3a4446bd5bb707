#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "foundation/game/Quality.h"
#include "foundation/game/TargetPlatform.h"
#include "platform/system/GameState.h"

#include <string>
#include <string_view>

namespace Halvesk {

struct Map;
struct Maps;

/// What every part of the game asks about the build, the player and the current map.
class GameInfoCore {
public:
    enum class GameModeType { Singleplayer, Multiplayer };
    enum class SingleplayerGameType { WithSpells, WithoutSpells };

    // Copied from the build's settings by InitGameInfo.
    static inline Quality GameQuality = Quality::PC;
    static inline const Halvesk::Maps* Maps = nullptr;
    static inline std::string GameVersion;
    static inline bool isArcadeBuild = false;
    static inline bool isReleaseBuild = false;
    static inline bool IsPauseVotingEnabled = false;
    static inline bool IsDiscordLinkDisabled = false;
    static inline bool IsVoiceChatDisabled = false;
    static inline bool IsLeaderboardDisabled = false;
    static inline bool IsQuest1CompabilityBuild = false;
    /// The region that the build fixes; with `none` the player chooses.
    static inline CloudRegionCode DefaultCloutRegionCode = CloudRegionCode::none;
    static inline TargetPlatform CurrentPlatform = TargetPlatform::SteamVR;

    /// Written before every change of scene by whoever starts it.
    static inline const Map* MapInfo = nullptr;
    static inline Halvesk::HeadsetQualityType HeadsetQualityType = Halvesk::HeadsetQualityType::LowQuality;
    /// The store user's id in decimal.
    static inline std::string OculusPlayerID = "OculusIDNotSet";
    /// The name that the player last chose in this run, on the command line or in the game. Empty if none.
    static inline std::string ViveportPlayerName;
    static inline bool IsPlayingForTheFirstTime = false;
    /// Until the first windows of the main menu have opened.
    static inline bool IsEnteringGame = true;
    static inline bool IsBot = false;
    static inline std::string botName;
    static inline const auto kept =
        GameState::Initial(GameQuality, Maps, GameVersion, isArcadeBuild, isReleaseBuild, IsPauseVotingEnabled,
                           IsDiscordLinkDisabled, IsVoiceChatDisabled, IsLeaderboardDisabled, IsQuest1CompabilityBuild,
                           DefaultCloutRegionCode, CurrentPlatform, MapInfo, HeadsetQualityType, OculusPlayerID,
                           ViveportPlayerName, IsPlayingForTheFirstTime, IsEnteringGame, IsBot, botName);

    // Kept in the preferences.
    static std::string PlayerName();
    static void SetPlayerName(std::string_view name);
    /// The name from the name window, for later runs. Empty if none, and in an arcade, whose next guest is another.
    static std::string ChosenPlayerName();
    static void SetChosenPlayerName(std::string_view name);
    static GameModeType GameMode();
    static void SetGameMode(GameModeType mode);
    static SingleplayerGameType SingleplayerGameMode();
    static void SetSingleplayerGameMode(SingleplayerGameType mode);
    static VRSDK VRPlatform();
    static void SetVRPlatform(VRSDK platform);
    /// Whether the store named its user when it was last asked.
    static bool WasClientSdkWorking();
    static void SetWasClientSdkWorking(bool wasWorking);

    /// The application version that the game wants, with the private server's code. It starts as the room service's.
    static std::string& PhotonAppVersion();
    /// Gives the room service the version within which it brings clients together.
    static void SetPhotonAppVersion(std::string_view appVersion);

    /// Asks the store for its user, whose name and id are taken when the answer comes.
    static void AssignPlayerNameFromClientSdk();
};

} // namespace Halvesk
