/*
 * Runs the main menu's start-up steps one after another, in a fixed order, whenever the component
 * starts. The application version is handed over first, because the last step, the auto-joiner,
 * may open a connection.
 */
#include "foundation/startup/MainMenuInitializer.h"

#include "archery/spells/Spells.h"
#include "foundation/game/GameInfoCore.h"
#include "foundation/game/InitGameInfo.h"
#include "foundation/quality/ReferenceSetterController.h"
#include "foundation/settings/SettingsLoader.h"
#include "lobby/arcade/AutoJoiner.h"
#include "lobby/voice/VoiceChatInitializer.h"
#include "player/devices/VRDeviceDetector.h"
#include "progression/arcade/ArcadeGameSwitcherCore.h"
#include "progression/storage/PlayerProgressionLoader.h"
#include "ui/menu/MainMenuTeleportsController.h"

namespace Halvesk {

void MainMenuInitializer::Start() {
    GameInfoCore::SetPhotonAppVersion(GameInfoCore::PhotonAppVersion());
    initGameInfo->Initialize();
    vRDeviceDetector->Initialize();
    SettingsLoader::Initialize();
    referenceSetterController->Initialize();
    mainMenuTeleportsController->Initialize();
    arcadeGameSwitcher->Initialize();
    playerProgressionLoader->Initialize();
    spells->Initialize();
    voiceChatInitializer->Initialize();
    // It decides from settings that read as false until they are loaded, so it has to stay behind
    // the settings step.
    autoJoiner->Initialize();
}

} // namespace Halvesk
