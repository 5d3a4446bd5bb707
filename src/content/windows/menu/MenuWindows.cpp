/*
 * Builds the windows of the main menu and lists each under a WindowType, by which a transition
 * controller refers to it. The buttons only call methods of their window's controller, so a new
 * window needs both its handlers and its entry in the list. The windows for starting a game are
 * built in one call and the two connection warnings in calls of their own. Helpers of the map
 * windows live on a separate scene object, outside the menu.
 */
#include "content/windows/menu/MenuWindows.h"

#include "content/Builds.h"
#include "content/models/ui/MenuPictures.h"
#include "content/windows/MapThumbnails.h"
#include "content/windows/WindowKit.h"
#include "content/windows/menu/RoomOptionsWindow.h"
#include "foundation/rooms/SingleplayerRoomCreator.h"
#include "platform/scene/Scene.h"
#include "ui/first_start/FirstWindowsTransitionController.h"
#include "ui/localization/ExtraText.h"
#include "ui/menu/ChooseLocationWindowController.h"
#include "ui/menu/DisconnectionWindowController.h"
#include "ui/menu/MainWindowController.h"

namespace Halvesk {

namespace {

void AddMainWindow(SceneObject& parent, WindowsTransitionController& menu) {
    Area window = AddWindow<MainWindowLocalizer>(parent, "Main window", {800, 820}, "Quiverfall");
    auto& controller = window.Object().Add<MainWindowController>();
    // The emblem takes the top 290 before the rows are laid out, so the three buttons divide only
    // what lies below it.
    AddIcon(window.CutTop(290), EmblemSprite(), Colors::White);
    const std::vector<Area> rows = window.Inset(70, 10).Rows(3, 26);
    AddButton(rows[0], "Singleplayer", &CoreTexts::btSinglePlayer, ButtonLook::Primary)
        .OnPress(controller, &MainWindowController::OnSingleplayer);
    AddButton(rows[1], "Multiplayer", &CoreTexts::btMultiplayer, ButtonLook::Primary)
        .OnPress(controller, &MainWindowController::OnMultiplayer);
    AddButton(rows[2], "Settings", &CoreTexts::btSettings).OnPress(controller, &MainWindowController::OnSettings);
    ListWindow(menu, WindowType::Menu, window);
}

Button AddModeCard(const Area& area, std::string name, const Caption& title, const Caption& detail, Sprite picture) {
    const Button card = AddBlankButton(area, std::move(name));
    AddPlate(card.face, Palette::DarkLeather, 14);
    // The inset of 4 leaves the first plate showing as a border around this one.
    AddPlate(card.face.Inset(4), Palette::Wood.Shaded(0.75f), 11).bottomShade = 0.65f;
    Area room = card.face.Inset(20);
    const Area detailLine = room.CutBottom(48, 0);
    AddLabel(room.CutBottom(70), title, {.size = 54, .color = Kit::Cream, .typeface = Typeface::Title});
    AddLabel(detailLine, detail, {.color = Kit::Cream});
    AddIcon(room, std::move(picture), Colors::White);
    return card;
}

void AddModeWindow(SceneObject& parent, WindowsTransitionController& menu) {
    Area window =
        AddWindow<SingleplayerModeMenuLocalizer>(parent, "Mode choice", {1000, 740}, &CoreTexts::lbChooseMode);
    auto& controller = window.Object().Add<ChooseModeMenuController>();
    // The row for Back is cut before the cards are laid out, or they would cover its place.
    const Area back = CutButtonRow(window, 1)[0];
    const std::vector<Area> cards = window.Inset(14, 6).Columns(2, 36);
    // The cards are named by their spells but the handlers by mode: with spells calls OnRPG,
    // without spells calls OnArcade.
    AddModeCard(cards[0], "WithSpells", &GameTexts::btRpg, &GameTexts::lbWithSpells, EnchantedArrowSprite())
        .OnPress(controller, &ChooseModeMenuController::OnRPG);
    AddModeCard(cards[1], "WithoutSpells", &CoreTexts::btArcade, &GameTexts::lbWithoutSpells, TargetSprite())
        .OnPress(controller, &ChooseModeMenuController::OnArcade);
    AddButton(back, "Back", &CoreTexts::btBack).OnPress(controller, &ChooseModeMenuController::OnBack);
    ListWindow(menu, WindowType::Singleplayer, window);
}

/// `onward` is the name and the caption of the button that takes the chosen map.
template <class WindowLocalizer>
ChooseLocationWindowController& AddMapChoice(SceneObject& parent, std::string name, std::string onwardName,
                                             const Caption& onward, void (ChooseLocationWindowController::*onOnward)(),
                                             MapModes modes) {
    // Tall enough for a row of co-op maps and a row of deathmatch maps, each under its heading, and for any more rows.
    constexpr float Width = 1400;
    // The height grows with the rows of maps: an extra height of 200 gives a window of 1400 by
    // 1060. The modes must be the same ones that AddMapThumbnails gets below, or the height would
    // not fit the rows.
    Area window = AddWindow<WindowLocalizer>(
        parent, std::move(name), {Width, 860 + MapThumbnailsExtraHeight(Width, modes)}, &CoreTexts::lbSelectMap);
    auto& controller = window.Object().Add<ChooseLocationWindowController>();
    const std::vector<Area> buttons = CutButtonRow(window, 2);
    // The thumbnails fill what the button row has left, so that row has to be cut first.
    controller.mapThumbnailsControllers = AddMapThumbnails(window, controller, modes);
    AddButton(buttons[0], "Back", &CoreTexts::btBack).OnPress(controller, &ChooseLocationWindowController::OnBack);
    AddButton(buttons[1], std::move(onwardName), onward, ButtonLook::Primary).OnPress(controller, onOnward);
    return controller;
}

// Both windows use the same controller class. They differ in the maps on offer and in the onward
// button: the single player's calls OnStart on co-op maps, the other calls OnCreate with the maps
// of every mode.
void AddMapChoices(SceneObject& parent, WindowsTransitionController& menu) {
    auto& single = AddMapChoice<SinglePlayerMapChoiceWindowLocalizer>(
        parent, "Single-player maps", "Start", &CoreTexts::btStart, &ChooseLocationWindowController::OnStart,
        MapModes::CoopOnly);
    auto& multi = AddMapChoice<CreateGameLocalizer>(parent, "Multiplayer maps", "Create", &CoreTexts::btCreate,
                                                    &ChooseLocationWindowController::OnCreate, MapModes::Every);
    // AddMapChoice returns the controller and not the area, so the entries are pushed directly
    // instead of through ListWindow.
    menu.windowsTransition.push_back({WindowType::SingleplayerChooseLocation, single.Object()});
    menu.windowsTransition.push_back({WindowType::MultiplayerChooseLocation, multi.Object()});

    // It goes on working after the window has closed.
    SceneObject& services = parent.OwningScene().Add("Map choice");
    // Only the single-player controller is given a room creator here.
    single.singleplayerRoomCreator = services.Add<SingleplayerRoomCreator>();
    single.singleplayerRoomCreator->maps = &MapsCatalogue();
    auto& setter = services.Add<ChooseLocationWindowControllerReferenceSetter>();
    // The setter sits on an object apart from both windows, so it has to be handed their
    // controllers.
    setter.singleplayerChooseLocationWindowController = single;
    setter.multiplayerChooseLocationWindowController = multi;
}

} // namespace

void AddPlayWindows(SceneObject& parent, WindowsTransitionController& menu) {
    AddMainWindow(parent, menu);
    AddModeWindow(parent, menu);
    AddMapChoices(parent, menu);
    // The other builders list their windows themselves; the room options are built without the
    // menu and so are listed here.
    ListWindow(menu, WindowType::MatchSettings, AddRoomOptionsWindow(parent));
}

void AddVersionWarning(SceneObject& parent, WindowsTransitionController& menu) {
    // The title is the same as that of the disconnection window, so the paragraph has to tell the
    // two apart. The one button calls ForceMainMenu, so the window offers no way back to what was
    // open before.
    Area window = AddWindow(parent, "Version warning", {900, 440}, &CoreTexts::lbConnectionError);
    auto& controller = window.Object().Add<CommitCompareWindowController>();
    AddButton(CutButtonRow(window, 1)[0], "Continue", &CoreTexts::btContinue, ButtonLook::Primary)
        .OnPress(controller, &CommitCompareWindowController::ForceMainMenu);
    AddLabel(window, &ExtraText("lbServerOfOtherVersion"), {.size = 42});
    ListWindow(menu, WindowType::CommitCompareWarning, window);
}

void AddDisconnectionWindow(SceneObject& parent, WindowsTransitionController& menu,
                            FirstWindowsTransitionController& firstStart) {
    Area window =
        AddWindow<DisconnectionWindowLocalizer>(parent, "Disconnected", {900, 440}, &CoreTexts::lbConnectionError);
    auto& controller = window.Object().Add<DisconnectionWindowController>();
    // The controller needs the first-start transitions as well, because this window can be opened
    // from either list.
    controller.firstWindowsTransitionController = firstStart;
    AddButton(CutButtonRow(window, 1)[0], "Continue", &CoreTexts::btContinue, ButtonLook::Primary)
        .OnPress(controller, &DisconnectionWindowController::OnContinue);
    // The reason is cut from the bottom after the button row, so it sits just above Continue. It
    // starts empty, and the controller keeps it to be written later.
    controller.reason = AddLabel(window.CutBottom(60), {}, {.size = Kit::BodyText});
    AddLabel(window, &CoreTexts::lbYouWereDisconnected, {.size = 42});
    ListWindow(menu, WindowType::Disconnected, window);
    // The same window goes into both lists under the same type, so a disconnection can be shown
    // during the first-start windows as well as in the menu.
    ListWindow(firstStart, WindowType::Disconnected, window);
}

} // namespace Halvesk
