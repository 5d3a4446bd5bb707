/*
 * Draws the codes of private servers and writes the code in use into the network's application
 * version. Storing a new code doesn't touch the version, so UpdatePhotonAppVersion has to follow
 * before the code takes effect.
 */
#include "foundation/rooms/ServerVersionController.h"

#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/math/Random.h"
#include "platform/network/Network.h"

#include <fmt/core.h>

namespace Halvesk {
namespace {

constexpr std::string_view serverCodeMark = "_code:";
constexpr int serverCodeCount = 100000;
/// The codes of development builds, both included.
constexpr int firstDevelopmentCode = 10000;
constexpr int lastDevelopmentCode = 10100;

} // namespace

void ServerVersionController::GenerateNewLocalServerCode() {
    SettingsUtility::SetLocalServerCode(
        GameInfoCore::isReleaseBuild ? GenerateNewServerCodeForReleaseBuild()
                                     : std::to_string(Random.Range(firstDevelopmentCode, lastDevelopmentCode + 1)));
}

std::string ServerVersionController::GenerateNewServerCodeForReleaseBuild() {
    int code = 0;
    // Draws again while the code falls in the development range, which leaves 00000 to 09999 and
    // 10101 to 99999.
    do {
        code = Random.Range(0, serverCodeCount);
    } while (code >= firstDevelopmentCode && code <= lastDevelopmentCode);
    // Pads to five digits, so 42 becomes 00042.
    return fmt::format("{:05}", code);
}

void ServerVersionController::UpdatePhotonAppVersion() {
    const std::string& current = Network::Settings().applicationVersion;
    // Cuts off an earlier code, so that repeated calls don't pile codes up: 1.2_code:00042 gives
    // 1.2. Without a mark, find returns npos and the whole text stays.
    std::string version = current.substr(0, current.find(serverCodeMark));
    if (SettingsUtility::IsUsingLocalServer()) {
        version.append(serverCodeMark).append(SettingsUtility::LocalServerCode());
    }
    GameInfoCore::SetPhotonAppVersion(version);
    GameInfoCore::PhotonAppVersion() = version;
}

} // namespace Halvesk
