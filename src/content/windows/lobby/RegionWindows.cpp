/*
 * Builds the menu's windows for picking a cloud region, for connecting to it and for creating,
 * with a notice of a missing connection laid over the connecting one. AddRegionWindows makes the
 * region list first, because the connecting window takes the list's controller and, through it,
 * the RegionWindowEnabler that both share. That enabler is wired both ways: the rows and
 * controllers hold it, and it is given the list's object and the connecting controller in return.
 * Windows that can be opened by type go into menu.transitions, where ListedWindow looks them up.
 */
#include "content/scenes/menu/MainMenuPieces.h"
#include "content/windows/WindowKit.h"
#include "content/windows/lobby/LobbyWindows.h"
#include "lobby/creation/CreatingWindowController.h"
#include "lobby/regions/ConnectToRegion.h"
#include "lobby/regions/ConnectingWindowController.h"
#include "lobby/regions/InternetAvailabilityMessageController.h"
#include "lobby/regions/RegionListWindowController.h"
#include "lobby/regions/RegionWindowEnabler.h"
#include "platform/system/Strings.h"
#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {
namespace {

constexpr Vector2 NoticeWindowSize{900, 440};

// Button numbers count from one, so button 1 stands for Regions[0], and a zero would read before
// the start of the array. The press passes on the same number, not the region.
void AddRegionRow(const Area& area, RegionListWindowController& controller, int buttonNumber) {
    const CloudRegionCode region = RegionListWindowController::Regions[buttonNumber - 1];
    const Area row = area.Group(ToText(region));
    AddPlate(row);
    Area line = row.Inset(24, 12);
    // Every cut shrinks `line`, so the order of calls is the layout: the button takes 280 at the
    // right edge, the ping 100 beside it, and the name what remains.
    AddButton(line.CutRight(280), "Connect_" + ToText(region), &CoreTexts::btConnect, ButtonLook::Primary)
        .OnPress(controller, [&controller, buttonNumber] { controller.OnConnect(buttonNumber); });

    auto& element = row.Object().Add<RegionInfoElement>();
    element.ping = AddLabel(line.CutRight(100), {}, {.color = Kit::FadedInk});
    // The region is captured by value, as the caption may be asked for after this function has
    // returned.
    element.region = AddLabel(line, [region] { return RegionDisplayName(region); },
                              {.size = Kit::LargeText, .align = TextAlign::Left});
    element.connectToRegion = row.Object().Add<ConnectToRegion>();
    element.connectToRegion->regionWindowEnabler = controller.regionWindowEnabler;
    element.UpdateRegionInfoElementView({region, RegionDisplayName(region)});
}

RegionListWindowController& AddRegionList(const MainMenuAnchors& menu, RegionWindowEnabler& connector) {
    Area window = AddWindow<RegionListLocalizer>(menu.main.windows, "Regions", {960, 660}, &CoreTexts::lbRegions);
    auto& controller = window.Object().Add<RegionListWindowController>();
    // Set before the rows are built, since AddRegionRow copies the enabler from the controller
    // into every row.
    controller.regionWindowEnabler = connector;
    AddButton(CutButtonRow(window, 1)[0], "Back", &CoreTexts::btBack)
        .OnPress(controller, &RegionListWindowController::OnBack);
    // The message and the list below get the same area, so the controller holds both objects to
    // show one in place of the other.
    controller.message = AddLabel(window, &CoreTexts::lbLoadingRegions).Object();

    const Area list = window.Group("RegionList");
    controller.regionList = list.Object();
    int buttonNumber = 0;
    for (const Area& row : list.Rows(std::ssize(RegionListWindowController::Regions))) {
        AddRegionRow(row, controller, ++buttonNumber);
    }
    ListWindow(menu.transitions, WindowType::Multiplayer, window);
    return controller;
}

/// It lies over the connecting window, and takes that with it when it closes.
SceneObject& AddNoInternetWindow(const MainMenuAnchors& menu, SceneObject& connecting) {
    // Both windows have NoticeWindowSize, so without a difference in depth they would lie in one
    // plane.
    SceneObject& inFront = menu.main.windows.AddChild("InFront", {0, 0, -0.3f});
    Area window = AddWindow<NoInternetConnectionWindowLocalizer>(inFront, "NoInternet", NoticeWindowSize);
    auto& controller = window.Object().Add<NoInternetConnectionWindowController>();
    AddButton(CutButtonRow(window, 1)[0], "Continue", &CoreTexts::btContinue, ButtonLook::Primary)
        .OnPress(controller, [&controller, &connecting] {
            // The notice hangs under "InFront" and not under the connecting window, so closing one
            // does not close the other; the press has to put both away.
            connecting.SetActive(false);
            controller.OnContinue();
        });
    AddLabel(window, &CoreTexts::lbNoInternetMessage);
    return window.Object();
}

ConnectingWindowController& AddConnectingWindow(const MainMenuAnchors& menu, RegionListWindowController& regions) {
    Area window = AddWindow<ConnectingLocalizer>(menu.main.windows, "Connecting", NoticeWindowSize);
    auto& controller = window.Object().Add<ConnectingWindowController>();
    controller.regionWindowEnabler = regions.regionWindowEnabler;
    AddButton(CutButtonRow(window, 1)[0], "Back", &CoreTexts::btBack)
        .OnPress(controller, &ConnectingWindowController::OnBack);
    controller.failureText = AddLabel(window, {}, {.size = Kit::LargeText, .color = Kit::RedInk});

    auto& watch = window.Object().Add<InternetAvailabilityMessageController>();
    watch.defaultText = AddLabel(window, &CoreTexts::lbConnecting, {.size = Kit::LargeText});
    // Two components share this label: the watch holds its text, the controller the object that
    // carries it.
    controller.progress = watch.defaultText->Object();
    watch.noInternetText = AddLabel(window, &CoreTexts::lbNoInternetMessage);
    watch.regionListWindowController = regions;
    watch.regionWindowEnabler = regions.regionWindowEnabler;
    watch.noConnectionCanvas = AddNoInternetWindow(menu, window.Object());
    ListWindow(menu.transitions, WindowType::Connecting, window);
    return controller;
}

} // namespace

void AddRegionWindows(const MainMenuAnchors& menu, RegionWindowEnabler& connector) {
    RegionListWindowController& regions = AddRegionList(menu, connector);
    connector.regionSelectionWindow = regions.Object();
    connector.connectingWindowController = AddConnectingWindow(menu, regions);
}

void AddCreatingWindow(const MainMenuAnchors& menu) {
    Area window = AddWindow<CreatingWindowLocalizer>(menu.main.windows, "Creating", NoticeWindowSize);
    auto& controller = window.Object().Add<CreatingWindowController>();
    controller.backButton = AddButton(CutButtonRow(window, 1)[0], "Back", &CoreTexts::btBack)
                                .OnPress(controller, &CreatingWindowController::Back)
                                .object;
    controller.message = AddLabel(window, {}, {.size = Kit::LargeText});
    ListWindow(menu.transitions, WindowType::Creating, window);
}

// Returns the first entry of the type, or null when none is listed, so a window must be listed
// before it is asked for and the caller has to allow for null.
Ref<SceneObject> ListedWindow(const MainMenuAnchors& menu, WindowType type) {
    const std::vector<WindowTransition>& windows = menu.transitions.windowsTransition;
    const auto window = std::ranges::find(windows, type, &WindowTransition::windowType);
    return window == windows.end() ? nullptr : window->windowToOpen;
}

} // namespace Halvesk
