/*
 * Assembles the main menu in one pass, each step taking references to what earlier ones built. The
 * player and the platforms come first, then the two transition controllers and the main platform's
 * windows. The lobby, tournament entry, shop, spellbook, gifts and cheats then attach themselves
 * through one set of anchors. The start-up objects come last and are tied to the arcade owner's
 * window, which is why that window is handed back up through the helpers. Moving a call usually
 * means checking what it reads from the ones before it.
 */
#include "content/scenes/menu/MainMenuScene.h"

#include "content/Builds.h"
#include "content/scenes/SceneServices.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/scenes/lobby/LobbyPieces.h"
#include "content/scenes/menu/Cheats.h"
#include "content/scenes/menu/Gifts.h"
#include "content/scenes/menu/MenuPlatforms.h"
#include "content/scenes/menu/Promotion.h"
#include "content/scenes/menu/Shop.h"
#include "content/scenes/menu/Spellbook.h"
#include "content/scenes/menu/TournamentEntry.h"
#include "content/scenes/player/MenuRig.h"
#include "content/scenes/startup/Startup.h"
#include "content/templates/equipment/Equipment.h"
#include "content/templates/ui/PlayerDisplays.h"
#include "content/windows/WindowKit.h"
#include "content/windows/menu/FirstStartWindows.h"
#include "content/windows/menu/MenuWindows.h"
#include "content/windows/settings/ArcadeOwnerWindow.h"
#include "content/windows/settings/PlayerWindows.h"
#include "content/windows/settings/SettingsWindow.h"
#include "platform/rendering/Camera.h"
#include "platform/widgets/Toggle.h"
#include "player/rig/ManualPoseRecenter.h"
#include "progression/arcade/ArcadeGameSwitcher.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "pvp/tournament/host/TournamentMasterWindows.h"
#include "ui/first_start/FirstStartNotices.h"
#include "ui/first_start/FirstWindowsTransitionController.h"
#include "ui/first_start/PrivacyController.h"
#include "ui/links/Addresses.h"
#include "ui/menu/ContentSwitchers.h"
#include "ui/menu/LobbyFocusLossController.h"
#include "ui/menu/MainMenuTeleportsController.h"
#include "ui/pointers/UILasersController.h"
#include "ui/settings/ArcadeOwnerSettingsController.h"
#include "ui/settings/SettingsWindowController.h"
#include "ui/windows/DefaultWindowEnabler.h"
#include "ui/windows/WindowsDisabler.h"

namespace Halvesk {

namespace {

/// The two controllers that take turns at answering for the main platform's windows.
struct MenuTransitions {
    MainMenuWindowsTransitionControllerSwitcher& switcher;
    FirstWindowsTransitionController& firstStart;
    // Lists the windows of ordinary use. The first-start windows are not listed here but hang
    // below the container of `firstStart`.
    WindowsTransitionController& normal;
};

// The rig calls back for its hands, and each pointer made there is also entered in the laser
// controller's list. The controller must therefore exist before the rig is built.
MenuRig AddMenuPlayer(SceneObject& root) {
    auto& lasers = root.Add<UILasersController>();
    return AddMenuRig(root, [&](SceneObject& hand, HandSide side) -> SteamVR_LaserPointer& {
        return *lasers.lasers.emplace_back(AddMenuLaserPointer(hand, side, root));
    });
}

// Both controllers live on children of `whileVisited`, so neither can be active while the player
// is on another platform, whatever the switcher has chosen.
MenuTransitions AddMenuTransitions(const MenuPlatform& platform) {
    auto& switcher = platform.whileVisited.Add<MainMenuWindowsTransitionControllerSwitcher>();
    switcher.firstWindowsTransitionControllerGO = platform.whileVisited.AddChild("First-start transitions");
    switcher.windowsTransitionControllerGO = platform.whileVisited.AddChild("Transitions");
    // Switched off before they receive any component, so that neither controller starts working
    // until one of them is chosen.
    switcher.firstWindowsTransitionControllerGO->SetActive(false);
    switcher.windowsTransitionControllerGO->SetActive(false);

    auto& firstStart = switcher.firstWindowsTransitionControllerGO->Add<FirstWindowsTransitionController>();
    firstStart.mainMenuWindowsTransitionController = switcher;
    firstStart.firstWindowsContainer = platform.windows.AddChild("First start");

    auto& normal = switcher.windowsTransitionControllerGO->Add<WindowsTransitionController>();
    // Shares the object of the normal controller and so stays inactive along with it during the
    // first start. Only the auto-join window is set; the default window keeps its preset value,
    // whereas the spellbook sets both.
    auto& opener = normal.Object().Add<DefaultWindowEnabler>();
    opener.windowsTransitionController = normal;
    opener.autoJoinWindow = WindowType::Connecting;
    return {switcher, firstStart, normal};
}

// The settings use the same privacy controller as the first-start windows, so a choice made in
// either place goes through one object.
void AddSettingsWindows(SceneObject& windows, WindowsTransitionController& menu, PrivacyController& privacy) {
    SettingsWindowController& settings = AddSettingsWindow(windows, SettingsPlace::MainMenu);
    SceneObject& policyOpened = AddPolicyOpenedWindow(windows);
    settings.privacyController = privacy;
    settings.settingsMenu->privacyHandler = privacy;
    settings.settingsMenu->settingsPrivacyWindow = policyOpened;
    settings.settingsMenu->settingsMainMenuRoot = settings.Object();

    menu.windowsTransition.push_back({WindowType::Settings, settings.Object()});
    menu.windowsTransition.push_back({WindowType::PolicyOpened, policyOpened});
    ListWindow(menu, WindowType::Controls, AddControlsWindow(windows, OpenedFrom::Settings));
    ListWindow(menu, WindowType::ChoosePlayerNick, AddPlayerNameWindow(windows, OpenedFrom::Settings));
}

/// All but the lobby's. Returns the arcade owner's window, which the menu's start-up has yet to be introduced to.
ArcadeOwnerWindow AddMainPlatformWindows(Scene& scene, SceneObject& windows, const MenuTransitions& transitions) {
    // Must come first, because it yields the privacy controller that the settings windows need
    // further down.
    PrivacyController& privacy = AddFirstStartWindows(*transitions.firstStart.firstWindowsContainer, BuildSettings());
    AddPlayWindows(windows, transitions.normal);
    AddVersionWarning(windows, transitions.normal);
    AddDisconnectionWindow(windows, transitions.normal, transitions.firstStart);
    AddSettingsWindows(windows, transitions.normal, privacy);
    // The "Arcade settings" object stands at the top of the scene, not below the platform, so
    // leaving the platform does not deactivate it.
    const ArcadeOwnerWindow owner = AddArcadeOwnerWindow(windows, scene.Add("Arcade settings"));
    transitions.normal.windowsTransition.push_back({WindowType::ArcadeOwnerSettings, owner.controller.Object()});
    return owner;
}

/// What follows the start-up steps, in the order in which it must start.
void AddMenuOpening(Scene& scene, MainMenuWindowsTransitionControllerSwitcher& switcher) {
    scene.Add("First launch").Add<FirstTimeMainMenuInLaunchChecker>();
    SceneObject& opening = scene.Add("Menu opening");
    opening.Add<MainMenuEnabler>().switcher = switcher;
    opening.Add<LobbyFocusLossController>();
    opening.Add<MainMenuTournamentResultsResetter>();
    opening.Add<TournamentIDResetter>();
}

} // namespace

// Windows may be added below the main platform only before `GatherWindows` is called, and arcade
// wiring is possible only after `AddMainMenuStartup`.
void BuildMainMenuScene(Scene& scene) {
    AddSceneServices(scene);
    AddMenuMusic(scene);
    SceneObject& player = scene.Add("Menu player");
    const MenuRig rig = AddMenuPlayer(player);
    // `AddShop` later searches the rig for its EquipmentChangesManager, so the equipment has to be
    // on the player by then.
    AddMenuEquipment(player, rig);
    // The camera starts disabled. The component that is given it sits on the player, not on the
    // camera's own object.
    rig.camera.SetEnabled(false);
    player.Add<MenuCameraEnabler>().camera = rig.camera;
    // Needs the finished player, since it moves the rig onto the main platform and the buttons
    // that lead back keep a reference to it.
    const MenuPlatforms platforms = AddMenuPlatforms(scene, player);
    rig.recenter.menuTeleportsController = platforms.teleports;

    SceneObject& windows = platforms.main.windows;
    const MenuTransitions transitions = AddMenuTransitions(platforms.main);
    const ArcadeOwnerWindow owner = AddMainPlatformWindows(scene, windows, transitions);

    // The platforms are copied here, but they hold only references, so the copies still lead to
    // the same objects. `settingsMenu` is dereferenced at once and must already be set by the
    // arcade owner's window.
    const MainMenuAnchors anchors{scene,
                                  player,
                                  platforms.main,
                                  platforms.shop,
                                  platforms.spellbook,
                                  transitions.normal,
                                  *owner.controller.settingsMenu};
    AddLobbyWindows(anchors);
    AddTournamentEntry(anchors);
    AddShop(anchors);
    AddSpellbook(anchors);
    // The gifts are built first, as an argument, because the cheats need the enabler of the
    // present.
    AddMenuCheats(anchors, AddMenuGifts(anchors, rig.camera.Object()));

    // Without an address there is no herald in the scene at all, so nothing else here may depend
    // on him.
    if (!Addresses::Get().promotedProduct.empty()) {
        AddPromotion(scene, rig.head, Addresses::Get().promotedProduct);
    }

    windows.Add<CanvasChacheController>().objectWithText = windows;
    // Created after the lobby, tournament and other pieces have had the anchors, so that the
    // windows they put below `windows` are present when it gathers them.
    platforms.main.teleporter.windowsDisabler = windows.Add<WindowsDisabler>();
    platforms.main.teleporter.windowsDisabler->GatherWindows();

    ArcadeGameSwitcher& arcadeSwitch = AddMainMenuStartup(scene);
    arcadeSwitch.ArcadeModeToggle = owner.arcadeModeToggle;
    // These objects are the markers, not the platforms. In arcade mode the columns of light, their
    // signs and their colliders go, while the floors and what stands on them remain.
    arcadeSwitch.objectsDisabledInArcade = {platforms.shop.teleporter.Object(),
                                            platforms.spellbook.teleporter.Object()};
    // The link runs both ways: the switch knows the owner's toggle, and the owner's controller
    // knows the switch. Neither could be set earlier, as the switch is made only by the start-up
    // step above.
    owner.controller.arcadeGameSwitcher = arcadeSwitch;
    AddMenuOpening(scene, transitions.switcher);
}

} // namespace Halvesk
