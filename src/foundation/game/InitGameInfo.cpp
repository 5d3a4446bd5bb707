/*
 * Spreads one build configuration over the static fields that the game reads. The fields are
 * overwritten on each call, so a value changed in between does not last past the next one. The
 * catalogue of maps is passed on by pointer and must outlive its use.
 */
#include "foundation/game/InitGameInfo.h"

#include "coop/waves/InitialWavesSkipper.h"
#include "foundation/game/ArcadeModeOnLaunchParameterSwitcher.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/game/ProjectSettings.h"
#include "foundation/match/PhotonCustomTypesForQuiverfall.h"
#include "foundation/startup/MainNonBuildGameObjectDisabler.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace Halvesk {

void InitGameInfo::Initialize() {
    // The pointer starts as null, so it must be set before this call.
    const ProjectSettings& build = *_projectSettingsSetter;
    GameInfoCore::GameQuality = build.GameQuality;
    GameInfoCore::Maps = build.Maps;
    PhotonCustomTypesForQuiverfall::Register();
    GameInfoCore::DefaultCloutRegionCode = build.DefaultCloudRegionCode;
    // Goes through a setter into the preferences, unlike the plain fields around it.
    GameInfoCore::SetVRPlatform(build.VRSDK);

    GameInfo::IsOrcCaptainEnabled = build.IsOrcCaptainEnabled;
    GameInfoCore::IsPauseVotingEnabled = build.IsPauseVotingEnabled;
    GameInfo::IsEquipmentBonusEnabled = build.IsEquipmentBonusEnabled;
    GameInfoCore::IsVoiceChatDisabled = build.IsVoiceChatDisabled;
    GameInfoCore::IsDiscordLinkDisabled = build.IsDiscordLinkDisabled;
    GameInfoCore::IsLeaderboardDisabled = build.IsLeaderboardDisabled;
    GameInfoCore::GameVersion = build.GameVersion;
    GameInfo::awsEndpointType = build.AWSEndpointType;
    GameInfo::isFreeItemsInShop = build.IsFreeItemsInShop;
    GameInfo::isTournamentBuild = build.IsTournamentBuild;
    GameInfo::IsSpellsTestingBuild = build.IsSpellsTestingBuild;
    GameInfo::isBowSpellsBuild = build.IsBowSpellsBuild;

    GameInfoCore::isReleaseBuild = build.IsReleaseBuild;
    GameInfoCore::CurrentPlatform = build.CurrentPlatform;
    GameInfoCore::isArcadeBuild = build.IsArcadeBuild || ArcadeModeOnLaunchParameterSwitcher::WasSwitchFound();
    // Needs the merged arcade flag from the line above: with HasQuest1Compability true and the
    // launch switch found, that flag is true and this one becomes false.
    GameInfoCore::IsQuest1CompabilityBuild = !GameInfoCore::isArcadeBuild && build.HasQuest1Compability;
    MainNonBuildGameObjectDisabler::shouldHideNonBuildGameObjects = build.IsReleaseBuild;
    GameInfo::isTorsoCoopBuild = true;
    InitialWavesSkipper::WavesToSkipCount = build.WavesToSkipCount;

    // Logs the merged flag, so an arcade run started by the switch shows here too.
    Log::Banner("IsArcadeBuild: {}", ToText(GameInfoCore::isArcadeBuild));
    Log::Banner("GameVersion: {}", build.GameVersion);
    Log::Banner("VRPlatform: {}", ToText(build.VRSDK));
}

} // namespace Halvesk
