/*
 * Reads a build's JSON file into one value, field by field, and rejects a tournament host or bot
 * that has no ID. The result owns its strings but holds the maps by pointer.
 */
#include "foundation/game/ProjectSettings.h"

#include "platform/storage/Data.h"
#include "platform/system/FatalError.h"

#include <fmt/core.h>

namespace Halvesk {

ProjectSettings ProjectSettings::Load(std::string_view buildName, const Halvesk::Maps& maps) {
    const Data file = Data::Load(fmt::format("builds/{}.json", buildName));
    ProjectSettings build;
    // Only the address is kept, so the catalogue must outlive this value and every copy of it; a
    // temporary would not do.
    build.Maps = &maps;
    build.GameVersion = file["gameVersion"].String();
    build.Changelog = file["changelog"].String();
    build.GameQuality = file["gameQuality"].Enum<Quality>();
    build.VRSDK = file["vRSDK"].Enum<Halvesk::VRSDK>();
    build.CurrentPlatform = file["currentPlatform"].Enum<TargetPlatform>();
    build.HasQuest1Compability = file["hasQuest1Compability"].Bool();
    build.DefaultCloudRegionCode = file["defaultCloudRegionCode"].Enum<CloudRegionCode>();

    build.IsReleaseBuild = file["isReleaseBuild"].Bool();
    build.IsArcadeBuild = file["isArcadeBuild"].Bool();
    build.IsSpellsTestingBuild = file["isSpellsTestingBuild"].Bool();
    build.IsBowSpellsBuild = file["isBowSpellsBuild"].Bool();
    build.IsTournamentBuild = file["isTournamentBuild"].Bool();
    build.TournamentPhotonID = file["tournamentPhotonID"].String();
    build.AWSEndpointType = file["aWSEndpointType"].Enum<Halvesk::AWSEndpointType>();
    build.IsTournamentHost = file["isTournamentHost"].Bool();
    build.BotNamePrefix = file["botNamePrefix"].String();
    // IsTournamentBot looks at BotNamePrefix, so this test must follow the line that reads it.
    // ApplicationVersion returns TournamentPhotonID for hosts and bots, and would otherwise hand
    // out an empty version. A prefix of "Bot" with an empty ID throws; IsTournamentBuild alone
    // does not, since such a build keeps GameVersion.
    if ((build.IsTournamentHost || build.IsTournamentBot()) && build.TournamentPhotonID.empty()) {
        throw FatalError(
            fmt::format("builds/{}.json: a tournament's host or bot needs its tournamentPhotonID", buildName));
    }

    build.IsFreeItemsInShop = file["isFreeItemsInShop"].Bool();
    build.IsOrcCaptainEnabled = file["isOrcCaptainEnabled"].Bool();
    build.IsPauseVotingEnabled = file["isPauseVotingEnabled"].Bool();
    build.IsEquipmentBonusEnabled = file["isEquipmentBonusEnabled"].Bool();
    build.WavesToSkipCount = file["wavesToSkipCount"].Int(0);
    build.IsVoiceChatDisabled = file["isVoiceChatDisabled"].Bool();
    build.IsDiscordLinkDisabled = file["isDiscordLinkDisabled"].Bool();
    build.IsLeaderboardDisabled = file["isLeaderboardDisabled"].Bool();
    return build;
}

} // namespace Halvesk
