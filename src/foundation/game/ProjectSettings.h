#pragma once

#include "foundation/game/CloudRegionCode.h"
#include "foundation/game/GameInfo.h"
#include "foundation/game/Quality.h"
#include "foundation/game/TargetPlatform.h"

#include <string>
#include <string_view>

namespace Halvesk {

struct Maps;

/// The settings that any build has.
struct ProjectSettingsCore {
    bool IsReleaseBuild = false;
    bool IsArcadeBuild = false;
    std::string GameVersion;
    /// The change log's file in data/.
    std::string Changelog;
    const Halvesk::Maps* Maps = nullptr;
    Quality GameQuality = Quality::PC;
    Halvesk::VRSDK VRSDK = Halvesk::VRSDK::OpenVR;
    TargetPlatform CurrentPlatform = TargetPlatform::SteamVR;
    CloudRegionCode DefaultCloudRegionCode = CloudRegionCode::none;
    bool IsVoiceChatDisabled = false;
    bool IsDiscordLinkDisabled = false;
    bool IsLeaderboardDisabled = false;
    bool HasQuest1Compability = false;
};

/// One build configuration of data/builds/.
struct ProjectSettings : ProjectSettingsCore {
    bool IsFreeItemsInShop = false;
    bool IsTournamentBuild = false;
    bool IsSpellsTestingBuild = false;
    bool IsBowSpellsBuild = false;
    bool IsOrcCaptainEnabled = false;
    bool IsPauseVotingEnabled = false;
    bool IsEquipmentBonusEnabled = false;
    int WavesToSkipCount = 0;
    std::string TournamentPhotonID;
    Halvesk::AWSEndpointType AWSEndpointType = Halvesk::AWSEndpointType::Prod;
    /// The build runs a tournament's host: it starts in the tournament's hall, outside any room, and hosts the next
    /// tournament of the schedule by itself.
    bool IsTournamentHost = false;
    /// Not empty in the test bot's build, whose players are named by it, a blank and their number.
    std::string BotNamePrefix;

    bool IsTournamentBot() const { return !BotNamePrefix.empty(); }
    /// The host and the bots meet the players on the tournament's application version from the start.
    const std::string& ApplicationVersion() const {
        return IsTournamentHost || IsTournamentBot() ? TournamentPhotonID : GameVersion;
    }

    static ProjectSettings Load(std::string_view buildName, const Halvesk::Maps& maps);
};

} // namespace Halvesk
