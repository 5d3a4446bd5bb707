/*
 * Builds the scene that the process starts in: the lasting services, a camera rig that waits
 * switched off, the surroundings with the title card, and a Startup object whose components carry
 * the launch. The kind of build decides whether development tools are added and which menu the
 * loader is given. The pieces are wired together as they are made, so the loading screen's
 * initializer comes after the title card's helpers are defined and before the rich presence object
 * that refers to it.
 */
#include "archery/spells/Spells.h"
#include "content/Builds.h"
#include "content/models/MeshBuilder.h"
#include "content/models/archery/BowModel.h"
#include "content/scenes/TournamentScene.h"
#include "content/scenes/maps/MenuSurroundings.h"
#include "content/scenes/startup/Startup.h"
#include "content/templates/spells/SpellTemplates.h"
#include "content/windows/WindowKit.h"
#include "devtools/capture/DevelopmentInputs.h"
#include "devtools/capture/FpsMeasureController.h"
#include "devtools/capture/ProfilerDataSaver.h"
#include "devtools/debug/UIDebug.h"
#include "foundation/game/ArcadeModeOnLaunchParameterSwitcher.h"
#include "foundation/game/HeadsetQualityVersionSetter.h"
#include "foundation/game/InitGameInfo.h"
#include "foundation/rooms/DisconnectMarker.h"
#include "foundation/scenes/AdditiveSceneLoader.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/startup/LoadedSceneLogger.h"
#include "foundation/startup/MainMenuLoadingScreenInitializer.h"
#include "lobby/launch/DestinationController.h"
#include "lobby/launch/MainMenuLoaderController.h"
#include "lobby/launch/RichPresenceAndDestination.h"
#include "lobby/launch/VRPlatformController.h"
#include "platform/input/Input.h"
#include "platform/input/TrackedPoseDriver.h"
#include "platform/rendering/Camera.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/storage/PlayerProgressionLoader.h"
#include "progression/storage/TypedPrefs.h"
#include "ui/localization/LanguageChanger.h"

namespace Halvesk {
namespace {

void AddProcessServices(Scene& scene) {
    scene.Add("LoadedSceneLogger").Add<LoadedSceneLogger>();
    scene.Add("SceneLoader").Add<SceneLoader>();
    scene.Add("AdditiveSceneLoader").Add<AdditiveSceneLoader>();
    scene.Add("DisconnectMarker").Add<DisconnectMarker>();
    scene.Add("PlayerEquipment").Add<PlayerEquipment>();
    scene.Add("LanguageChanger").Add<LanguageChanger>();
}

// The head and its camera sit under a rig that is switched off, so they do nothing until the rig
// is activated. The VRPlatformController is handed the rig and stands on an object of its own,
// outside the rig, so it is not switched off with it.
void AddWaitingHead(Scene& scene) {
    SceneObject& rig = scene.Add("Rig");
    // The device reports the head's position in metres, and the scale turns that into the scene's
    // units.
    rig.SetLocalScale(UnitsPerMetre);
    rig.SetActive(false);
    SceneObject& head = rig.AddChild("Head");
    head.Add<TrackedPoseDriver>(TrackedDevice::Head);
    head.Add<Camera>();
    scene.Add("VRPlatformController").Add<VRPlatformController>().playerRig = rig;
}

/// The game's name over a bow. Returns the notice below them, which is hidden.
SceneObject& AddTitleCard(Scene& scene) {
    SceneObject& card = scene.Add("Title", {0, Kit::ReadingHeight, Kit::ReadingDistance});
    card.Add<Localizer>();
    SceneObject& bow = card.AddChild("Bow", {0, 0.95f, 0}, Euler(90, 90, 0));
    bow.SetLocalScale(1.6f);
    AddBowLook(AddBowSkeleton(bow), "Look", WoodenBowMesh());

    // The title takes 260 of the canvas's 420 units off the top. CutTop shrinks `canvas` itself,
    // so the notice made afterwards gets only what is left, at most 160.
    Area canvas = AddCanvas(card, "Texts", {1400, 420}).Shifted({0, -120});
    AddLabel(canvas.CutTop(260), "Quiverfall",
             {.size = 190, .color = Palette::Gold, .typeface = Typeface::Title, .isOutlined = true});
    const Area notice = canvas.Group("Connecting");
    AddLabel(notice, &ExtraText("lbJoiningDestination"),
             {.size = Kit::LargeText, .color = Kit::Cream, .isOutlined = true});
    notice.Object().SetActive(false);
    return notice.Object();
}

/// The frame-rate and profiler capture, and the mouse's clicks on the game's buttons, which outlive every scene.
void AddDevelopmentTools(Scene& scene) {
    auto& fps = scene.Add("FpsMeasureController").Add<FpsMeasureController>();
    fps.interactionInput = DevelopmentInputs::ToggleFpsMeasure();
    auto& saver = scene.Add("ProfilerDataSaver").Add<ProfilerDataSaver>();
    saver.startRecordingInput = DevelopmentInputs::StartProfilerRecording();
    saver.stopRecordingInput = DevelopmentInputs::StopProfilerRecording();
    scene.Add("UIDebug").Add<UIDebug>();
}

} // namespace

void BuildLoadingScene(Scene& scene) {
    AddProcessServices(scene);
    // A release build gets none of these objects, so nothing else in the scene may count on them
    // being there.
    if (!BuildSettings().IsReleaseBuild) {
        AddDevelopmentTools(scene);
    }
    AddWaitingHead(scene);
    AddLoadingSurroundings(scene);

    SceneObject& startup = scene.Add("Startup");
    startup.Add<ArcadeModeOnLaunchParameterSwitcher>();
    startup.Add<HeadsetQualityVersionSetter>();
    startup.Add<TypedPrefsSetup>();
    startup.Add<LocalizerInitializer>();
    startup.Add<DestinationController>().maps = &MapsCatalogue();
    auto& loader = startup.Add<MainMenuLoaderController>();
    // The ordinary main menu is the default, and `sceneName` then keeps the loader's own value.
    // The tournament builds below replace both.
    loader.mainMenuMap = &EditMap(MapNames::MainMenu);
    // The host is tested first, so a build that is marked as both host and bot starts as a host.
    if (BuildSettings().IsTournamentHost) {
        loader.mainMenuMap = &EditMap(MapNames::TournamentMenu);
        loader.sceneName = EnumName(MapNames::TournamentMenu);
    } else if (BuildSettings().IsTournamentBot()) {
        // A bot is given the tournament menu's map like the host, but a scene of its own, so here
        // the map and the scene name differ on purpose.
        loader.mainMenuMap = &EditMap(MapNames::TournamentMenu);
        loader.sceneName = TournamentBotScene;
    }

    auto& initializer = startup.Add<MainMenuLoadingScreenInitializer>();
    initializer.initGameInfo = startup.Add<InitGameInfo>();
    initializer.initGameInfo->_projectSettingsSetter = &BuildSettings();
    initializer.playerProgressionLoader = startup.Add<PlayerProgressionLoader>();
    initializer.spells = AddSpellRegistry(scene.Add("SpellRegistry"));
    // What arrives here is the hidden notice about joining a destination, not the whole card, so
    // the title and the bow stay visible whatever is done with it.
    initializer.initCanvas = AddTitleCard(scene);

    scene.Add("RichPresenceAndDestination").Add<RichPresenceAndDestination>().mainMenuLoadingScreenInitializer =
        initializer;
}

} // namespace Halvesk
