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

    static ProjectSettings Load(std::string_view buildName, const Halvesk::Maps& maps);
};

} // namespace Halvesk
