/*
 * Runs a shorter set of the main menu's start-up steps, but only when RunInitialization is called.
 * Spells come before the player's progression here, the other way round from MainMenuInitializer.
 */
#include "foundation/startup/MainMenuLoadingScreenInitializer.h"

#include "archery/spells/Spells.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/game/InitGameInfo.h"
#include "foundation/settings/SettingsLoader.h"
#include "progression/storage/PlayerProgressionLoader.h"

namespace Halvesk {

void MainMenuLoadingScreenInitializer::RunInitialization() {
    GameInfoCore::SetPhotonAppVersion(GameInfoCore::PhotonAppVersion());
    initGameInfo->Initialize();
    SettingsLoader::Initialize();
    spells->Initialize();
    playerProgressionLoader->Initialize();
}

} // namespace Halvesk
