/*
 * Adds the main menu's startup components to the Startup object that the scene already has, and
 * wires them to the windows, teleports and voice chat found in the scene. The searches run once,
 * while this code runs, so whatever is added to the scene later is not picked up.
 */
#include "archery/spells/Spells.h"
#include "content/Builds.h"
#include "content/scenes/startup/Startup.h"
#include "content/templates/spells/SpellTemplates.h"
#include "content/windows/WindowKit.h"
#include "foundation/game/InitGameInfo.h"
#include "foundation/quality/ReferenceSetterController.h"
#include "foundation/startup/MainMenuInitializer.h"
#include "foundation/startup/MainNonBuildGameObjectDisabler.h"
#include "lobby/arcade/AutoJoiner.h"
#include "lobby/voice/VoiceChatInitializer.h"
#include "player/devices/VRDeviceDetector.h"
#include "progression/arcade/ArcadeGameSwitcher.h"
#include "progression/equipment/EquipmentChangesManager.h"
#include "progression/storage/PlayerProgressionLoader.h"
#include "ui/localization/Localizer.h"
#include "ui/menu/MainMenuTeleportsController.h"
#include "ui/settings/SettingMenuArcadePinner.h"

namespace Halvesk {
namespace {

/// So that nobody mistakes a build with free items for the real game.
void AddDevelopmentStamp(Scene& scene) {
    // It hangs 2.7 units above reading height, clear of the windows in front of the player.
    SceneObject& stamp = scene.Add("DevelopmentStamp", {0, Kit::ReadingHeight + 2.7f, Kit::ReadingDistance});
    stamp.Add<Localizer>();
    AddLabel(AddCanvas(stamp, "Text", {900, 100}), &ExtraText("lbDevelopmentBuild"),
             {.size = Kit::LargeText, .color = Kit::Cream, .isOutlined = true});
    // The stamp is added in every build and put on the disabler's list, whereas the loading scene
    // leaves its development tools out of a release build altogether.
    scene.Add("ReleaseCleanUp").Add<MainNonBuildGameObjectDisabler>().objectsToDisable = {stamp};
}

} // namespace

ArcadeGameSwitcher& AddMainMenuStartup(Scene& scene) {
    // The scene's first root must have a child of this name. Both lookups are used unchecked, so
    // keep that root first.
    SceneObject& startup = *scene.Roots().front()->FindChild("Startup");

    auto& arcade = startup.Add<ArcadeGameSwitcher>();
    // Including inactive objects matters for menu parts that are switched off while the scene is
    // being built.
    arcade.settingMenuArcadePinner = scene.Find<SettingMenuArcadePinner>(Inactive::Include);
    arcade.equipmentChangesManager = scene.Find<EquipmentChangesManager>(Inactive::Include);

    auto& initializer = startup.Add<MainMenuInitializer>();
    initializer.initGameInfo = startup.Add<InitGameInfo>();
    initializer.initGameInfo->_projectSettingsSetter = &BuildSettings();
    initializer.vRDeviceDetector = scene.Add("VRDeviceDetector").Add<VRDeviceDetector>();
    initializer.referenceSetterController = startup.Add<ReferenceSetterController>();
    initializer.mainMenuTeleportsController = scene.Find<MainMenuTeleportsController>(Inactive::Include);
    // The initializer and the caller get the same switcher, so the lists that the caller fills in
    // afterwards are the ones used at startup.
    initializer.arcadeGameSwitcher = arcade;
    initializer.playerProgressionLoader = startup.Add<PlayerProgressionLoader>();
    initializer.spells = AddSpellRegistry(scene.Add("SpellRegistry"));
    initializer.voiceChatInitializer = scene.Find<VoiceChatInitializer>(Inactive::Include);
    initializer.autoJoiner = scene.Find<AutoJoiner>(Inactive::Include);

    AddDevelopmentStamp(scene);
    return arcade;
}

} // namespace Halvesk
