/*
 * Builds the objects that carry a scene's shared controllers and wires their references by hand.
 * AddSceneServices lays down the start-up seat first and the loading screen last; the screen's
 * camera, notices and overlay start switched off and are handed to the controller to show.
 * AddMatchServices returns the match controller, and AddArrivalsAndDepartures uses that
 * controller's object as its own home, so the match services have to exist before it is called.
 */
#include "content/scenes/SceneServices.h"

#include "content/Builds.h"
#include "content/templates/NetworkedTemplates.h"
#include "content/windows/WindowKit.h"
#include "foundation/game/HeadsetQualityVersionSetter.h"
#include "foundation/layers/LayerType.h"
#include "foundation/match/MatchSceneController.h"
#include "foundation/match/MultiplayerGameplayController.h"
#include "foundation/match/OnJoinSynchronizerController.h"
#include "foundation/match/OwnerChanger.h"
#include "foundation/pools/PrefabPoolController.h"
#include "foundation/scenes/EnviroLoader.h"
#include "foundation/scenes/LoadingScreenController.h"
#include "platform/rendering/Camera.h"
#include "platform/widgets/Canvas.h"
#include "ui/floating/FloatingTextController.h"
#include "ui/localization/LanguageChanger.h"
#include "ui/scoreboards/Scoreboard.h"

namespace Halvesk {
namespace {

// The key serves twice, as the name of the object and as the lookup for its text. Being a child of
// the camera, the notice keeps its place in front of it.
SceneObject& AddLoadingNotice(SceneObject& camera, const char* textKey) {
    SceneObject& notice = camera.AddChild(textKey, {0, 0, Kit::ReadingDistance});
    notice.SetLayer(LayerType::noLight);
    notice.SetActive(false);
    AddLabel(AddCanvas(notice, "Text", {1200, 120}), &ExtraText(textKey),
             {.size = Kit::LargeText, .color = Kit::Cream});
    return notice;
}

} // namespace

void AddLoadingScreen(SceneObject& root) {
    root.Add<Localizer>();
    auto& screen = root.Add<LoadingScreenController>();
    screen.maps = &MapsCatalogue();

    SceneObject& camera = root.AddChild("LoadingCamera");
    camera.SetActive(false);
    screen.loadingScreenCamera = camera.Add<Camera>();
    screen.loadingScreenCamera->followsHead = false;
    screen.oculusScreenOverlay = AddLoadingNotice(camera, "lbLoadingLevel");
    screen.oculusWaitingForMasterOverlay = AddLoadingNotice(camera, "lbWaitingForMaster");

    SceneObject& overlay = root.AddChild("Overlay", Axis::Forward);
    overlay.SetActive(false);
    overlay.Add<Canvas>().isOnTop = true;
    screen.overlayCanvas = overlay;
    screen.overlayImage = overlay.Add<Image>();
}

void AddSceneServices(Scene& scene) {
    SceneObject& services = scene.Add("SceneServices");
    // A seat for the scene's start-up steps, which must run before anything else starts.
    services.AddChild("Startup");
    services.Add<HeadsetQualityVersionSetter>();
    services.Add<PrefabPoolController>();
    services.AddChild("Language").Add<LocalizerInitializer>();
    services.AddChild("Environment").Add<EnviroLoader>().maps = &MapsCatalogue();
    AddLoadingScreen(services.AddChild("LoadingScreen"));
}

MatchSceneController& AddMatchServices(Scene& scene) {
    SceneObject& services = scene.Add("MatchServices");
    services.Add<NetworkView>();
    services.Add<OwnerChanger>();
    // The pool gets the address of the same catalogue whose prototypes WarmUpMatch builds ahead,
    // so the catalogue must outlive the pool.
    services.Add<PhotonPrefabPool>().container = &NetworkedTemplates();
    services.Add<PhotonPoolElementDeparenter>();

    auto& match = services.Add<MatchSceneController>();
    services.Add<OnJoinSynchronizerController>().matchSceneController = match;
    return match;
}

void AddArrivalsAndDepartures(MatchSceneController& match, Scoreboard& scoreboard) {
    SceneObject& services = match.Object();
    auto& gameplay = services.Add<MultiplayerGameplayController>();
    // The search runs once, here, which is why the floating texts must already be in the scene.
    // Including inactive objects finds the controller even while its object is switched off.
    gameplay.floatingTextController = services.OwningScene().Find<FloatingTextController>(Inactive::Include);
    gameplay.scoreboard = scoreboard;
}

} // namespace Halvesk
