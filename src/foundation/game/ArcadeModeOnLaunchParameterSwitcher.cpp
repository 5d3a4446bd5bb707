/*
 * Looks at waking for an argument that equals the parameter exactly, and on a match marks the
 * whole run as arcade. Without one it writes nothing, so an earlier setting stands.
 */
#include "foundation/game/ArcadeModeOnLaunchParameterSwitcher.h"

#include "foundation/game/GameInfoCore.h"
#include "platform/system/Application.h"
#include "platform/system/Log.h"

#include <algorithm>

namespace Halvesk {

void ArcadeModeOnLaunchParameterSwitcher::Awake() {
    const std::vector<std::string>& arguments = Application::Arguments();
    if (std::ranges::find(arguments, arcadeCommandParameter) != arguments.end()) {
        Log::Info("Lauched with -arcadeParameter");
        wasSwitchFound = true;
        GameInfoCore::isArcadeBuild = true;
    }
}

} // namespace Halvesk
