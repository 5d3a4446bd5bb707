/*
 * Builds the lobby window with its paged list of rooms, and the password window that goes with it.
 * AddRoomBrowser ties two controllers together: LobbyWindowsController answers the buttons and the
 * pager, while ServerListController holds the list's texts, sprites and row template. No row is
 * built on the spot; the template keeps the place and size of the first one, and BuildRoomRow
 * fills in a row when the template is used. The list and the password authenticator share one
 * MultiplayerRoomJoiner, so it has to exist before the password window is made.
 */
#include "content/Builds.h"
#include "content/scenes/menu/MainMenuPieces.h"
#include "content/windows/Icons.h"
#include "content/windows/KeyboardKit.h"
#include "content/windows/WindowKit.h"
#include "content/windows/lobby/LobbyWindows.h"
#include "foundation/layers/LayerType.h"
#include "foundation/rooms/MultiplayerRoomJoiner.h"
#include "foundation/rooms/PasswordKeyboardController.h"
#include "lobby/browser/LobbyWindowsController.h"
#include "lobby/browser/RoomPasswordKeyboardWindowController.h"
#include "lobby/browser/ServerListController.h"
#include "lobby/browser/ServerListElement.h"
#include "pvp/tournament/TournamentLobbyMenus.h"
#include "ui/localization/Localizers.h"
#include "ui/menu/ContentSwitchers.h"
#include "ui/menu/JoinToGameEventHandler.h"
#include "ui/menu/TournamentSwitches.h"

#include "foundation/quality/LobbyReferenceSetter.h"

namespace Halvesk {
namespace {

constexpr float RoomRowGap = 6;
constexpr LabelStyle SmallRoomLabel{.size = Kit::SmallText, .color = Kit::FadedInk};

/// The same division for the headings and for every row.
struct RoomColumns {
    // Members are initialised in the order of their declaration, and every cut narrows `row`, so
    // the order of the fields below is part of the layout. The map takes the left edge; join,
    // rules, state and players follow one another inwards from the right edge. Together they take
    // 820, so a row 1400 wide leaves the name 580, less any gaps between the cuts.
    explicit RoomColumns(Area row)
        : map(row.CutLeft(150)),
          join(row.CutRight(190)),
          rules(row.CutRight(100)),
          state(row.CutRight(230)),
          players(row.CutRight(150)),
          name(row) {}

    Area map, join, rules, state, players, name;
};

SceneObject& AddRoomHeadings(const Area& area) {
    const Area headings = area.Group("Headings");
    headings.Object().Add<LobbyColumnHeadersLocalizer>();
    // The same side inset of 8 as in BuildRoomRow; with another value the headings would no longer
    // stand over their columns. Rules and join get no heading.
    const RoomColumns columns(headings.Inset(8, 0));
    AddLabel(columns.map, &CoreTexts::lbMap, SmallRoomLabel);
    AddLabel(columns.name, &CoreTexts::lbRoomName,
             {.size = Kit::SmallText, .align = TextAlign::Left, .color = Kit::FadedInk});
    AddLabel(columns.players, &CoreTexts::lbPlayers, SmallRoomLabel);
    AddLabel(columns.state, &CoreTexts::lbState, SmallRoomLabel);
    return headings.Object();
}

/// Two numbers with a slash between them.
std::pair<Ref<Text>, Ref<Text>> AddFraction(const Area& area) {
    // A column 150 wide becomes 60, 30 and 60. The numbers are aligned towards the slash, so they
    // stay close to it whatever their number of digits.
    const std::vector<Area> parts = area.WeightedColumns({2, 1, 2}, 0);
    Text& first = AddLabel(parts[0], {}, {.align = TextAlign::Right});
    AddLabel(parts[1], "/", {.color = Kit::FadedInk});
    return {first, AddLabel(parts[2], {}, {.align = TextAlign::Left})};
}

// Fills one row on a root made from the template. The room's own data is not known yet, so the
// labels and the picture start empty and the row element keeps references to them.
void BuildRoomRow(SceneObject& root, const Vector3& position, const Vector2& size) {
    root.SetLocalPosition(position);
    root.SetLayer(LayerType::ui);
    root.Add<ServerLocalizer>();
    const Area area(root, size);
    auto& row = root.Add<ServerListElement>();
    // Both shades are handed over, because the row's number in the list is not known here.
    row.oddColor = Kit::Tint;
    row.evenColor = Kit::Tint.WithAlpha(0.07f);
    row.background = AddPlate(area);

    // Not const, unlike the headings' columns: the game type is cut from the right end of the
    // name's column, and the name gets the rest.
    RoomColumns columns(area.Inset(8, 6));
    row.mapImage = AddPicture(columns.map, {});
    row.gameType = AddLabel(columns.name.CutRight(110), {}, SmallRoomLabel);
    row.serverName = AddLabel(columns.name, {}, {.align = TextAlign::Left});
    std::tie(row.currentPlayers, row.maxPlayers) = AddFraction(columns.players);
    row.state = AddLabel(columns.state);
    const std::vector<Area> icons = columns.rules.Columns(2, 6);
    row.ShootingSpeedImage = AddIcon(icons[0], {}, Kit::FadedInk);
    row.padlock = AddIcon(icons[1], Icons::Padlock(), Kit::RedInk).Object();

    const Button join = AddButton(columns.join.Group("JoinButton"), "Join", &CoreTexts::btJoin, ButtonLook::Primary);
    auto& handler = join.object.Add<JoinToGameEventHandler>();
    // The handler refers to the row and not to a particular room, so a press concerns whatever
    // room the row stands for at that moment.
    handler.serverElement = row;
    join.OnPress(handler, &JoinToGameEventHandler::JoinToThisGame);
    row.Join = join.label;
    row.joinButtonCollider = join.collider;
    row.joinButtonImage = join.background;
}

void AddRoomPager(const Area& area, LobbyWindowsController& window, ServerListController& browser) {
    // A copy, as the cuts change the area they are made on. The arrows take a square at either end
    // and the page numbers what lies between.
    Area pager = area;
    AddIconButton(pager.CutLeft(Kit::ButtonHeight), "PreviousPage", Icons::ArrowLeft())
        .OnPress(window, &LobbyWindowsController::OnPrevious);
    AddIconButton(pager.CutRight(Kit::ButtonHeight), "NextPage", Icons::ArrowRight())
        .OnPress(window, &LobbyWindowsController::OnNext);
    std::tie(browser.pageNumber, browser.totalPages) = AddFraction(pager);
    // Reads "1/1" until the list controller writes other numbers.
    browser.pageNumber->text = browser.totalPages->text = "1";
}

/// Back on the left, Create and Refresh on the right, unless only the room that they leave is wanted.
Area AddLobbyButtons(Area footer, LobbyWindowsController* window) {
    // The cuts are made with or without a window, so the area returned is the same in both cases.
    // `footer` is passed by value, which lets AddRoomBrowser divide one footer several times
    // without using it up. The three buttons take 750 of its width.
    const Area back = footer.CutLeft(240);
    const Area create = footer.CutRight(270);
    const Area refresh = footer.CutRight(240);
    if (window) {
        AddButton(back, "Back", &CoreTexts::btBack).OnPress(*window, &LobbyWindowsController::OnBack);
        AddButton(create, "Create", &CoreTexts::btCreate, ButtonLook::Primary)
            .OnPress(*window, &LobbyWindowsController::OnCreate);
        AddButton(refresh, "Refresh", &CoreTexts::btRefresh).OnPress(*window, &LobbyWindowsController::OnRefresh);
    }
    return footer;
}

// The three components stand on one object and form a chain: the buttons call the controller, the
// controller holds the authenticator, and the authenticator holds the keyboard and the joiner.
PasswordedRoomAuthenticator& AddPasswordWindow(const MainMenuAnchors& menu, MultiplayerRoomJoiner& joiner) {
    Area window =
        AddWindow<RoomPasswordKeyboardLocalizer>(menu.main.windows, "Password", {1100, 720}, &CoreTexts::lbPassword);
    SceneObject& object = window.Object();
    auto& controller = object.Add<RoomPasswordKeyboardWindowController>();
    auto& keyboard = object.Add<PasswordKeyboardController>();
    auto& authenticator = object.Add<PasswordedRoomAuthenticator>();
    controller.passwordedRoomAuthenticator = authenticator;
    authenticator.passwordKeyboardController = keyboard;
    authenticator.multiplayerRoomJoiner = joiner;

    const std::vector<Area> buttons = CutButtonRow(window, 2);
    authenticator.backButton = AddButton(buttons[0], "Back", &CoreTexts::btBack)
                                   .OnPress(controller, &RoomPasswordKeyboardWindowController::OnBack)
                                   .button;
    authenticator.joinButton = AddButton(buttons[1], "Join", &CoreTexts::btJoin, ButtonLook::Primary)
                                   .OnPress(controller, &RoomPasswordKeyboardWindowController::OnJoin)
                                   .object;

    // The digit pad's column goes first, at full height. The left part is then used up from the
    // top, in the order of the calls: caption, instruction, text field, warning, and the messages
    // in the remainder. The text field's cut is inside the call to AddDigitPad, so moving that
    // call moves the field.
    const Area pad = window.CutRight(420, 40);
    object.Add<LobbyTitleShadowController>().textComponent = AddLabel(window.CutTop(40), {}, SmallRoomLabel);
    AddLabel(window.CutTop(110), &CoreTexts::txtPasswordInstruction);
    keyboard.keyboard = AddDigitPad(pad, AddTextField(window.CutTop(80)), LongestRoomPassword);
    keyboard.keyboard->isMasked = true;
    // The minimum equals the limit given to the digit pad, so a password has exactly one accepted
    // length.
    keyboard.minPasswordLength = LongestRoomPassword;
    keyboard.warningOverlay = AddLabel(window.CutTop(70), &CoreTexts::txtInvalidPassword, SmallRoomLabel).Object();
    authenticator.warningText = AddLabel(window, {}, {.color = Kit::RedInk});
    // The same label twice: as a text to write into and as an object to show or hide. It shares
    // its area with the joining message, and both start hidden so that they do not overlap.
    authenticator.incorrectPasswordMessage = authenticator.warningText->Object();
    authenticator.joiningMessage = AddLabel(window, &CoreTexts::txtJoiningGame).Object();
    authenticator.incorrectPasswordMessage->SetActive(false);
    authenticator.joiningMessage->SetActive(false);
    ListWindow(menu.transitions, WindowType::Password, window);
    return authenticator;
}

} // namespace

Area AddRoomBrowser(const MainMenuAnchors& menu) {
    Area window = AddWindow(menu.main.windows, "Lobby", {1500, 920});
    auto& controller = window.Object().Add<LobbyWindowsController>();
    // The title starts empty and is given to the list controller as LobbyText. The strips are cut
    // from the window in turn, and the rooms get what is left after the headings.
    Text& title = AddTitle(window, {});
    Area footer = window.CutBottom(Kit::ButtonHeight);
    Text& regionName = AddLabel(window.CutTop(44, 0), {}, {.color = Kit::FadedInk});
    auto& columns = window.Object().Add<LobbyFastShootingLockSwitcher>();
    columns.columnHeadersWithLock = AddRoomHeadings(window.CutTop(40, RoomRowGap));

    const Area list = window.Group("Rooms");
    auto& browser = list.Object().Add<ServerListController>();
    auto& listSetter = window.Object().Add<LobbyReferenceSetter>();
    listSetter.lobbyWindowsController = controller;
    // One list serves both the standard and the tournament lobby.
    listSetter.serverListControllerStandard = listSetter.serverListControllerTournament = browser;
    browser.LobbyText = title;
    browser.regionNameText = regionName;
    browser.refreshing = AddLabel(list, {}, {.size = Kit::LargeText, .color = Kit::FadedInk}).Object();
    // This row is only measured, not built on. The offset is the distance from one row to the
    // next: rows 60 high with a gap of 6 stand 66 apart.
    const Area firstRow = list.Rows(ServerListController::RoomsPerPage, RoomRowGap).front();
    browser.elementOffset = firstRow.Size().y + RoomRowGap;
    columns.serverListController = browser;
    columns.serverListElementPrefabWithLock =
        Template("Room", [position = firstRow.Center(), size = firstRow.Size()](SceneObject& root) {
            BuildRoomRow(root, position, size);
        });
    browser.maps = &MapsCatalogue();
    browser.fastShootingSprite = Icons::FastShooting();
    browser.fastShootingLockedSprite = Icons::FastShootingLocked();
    // The joiner waits for a fade, by which time this window has closed.
    browser.multiplayerRoomJoiner = menu.scene.Add("RoomJoiner").Add<MultiplayerRoomJoiner>();
    browser.passwordedRoomAuthenticator = AddPasswordWindow(menu, *browser.multiplayerRoomJoiner);

    // The lobby's own buttons and captions for a build with tournaments or without.
    auto& byBuild = window.Object().Add<TournamentBuildLobbySwitcher>();
    // Two sets of the same buttons lie on the same footer and call the same controller, so they
    // look alike whichever is shown; they differ in the localizer on their group.
    const Area without = footer.Group("LobbyWithoutTournament");
    without.Object().Add<LobbyWithoutTournamentLocalizer>();
    AddLobbyButtons(without, &controller);
    byBuild.LobbyWithoutTournament = without.Object();
    const Area with = footer.Group("LobbyWithTournament");
    with.Object().Add<LobbyWithTournamentLocalizer>();
    byBuild.LobbyWithTournament = with.Object();
    // The area that comes back still belongs to the inner group, so its object is the one that
    // holds the buttons.
    byBuild.LobbyWithTournament_Lobby = AddLobbyButtons(with.Group("LobbyWithTournament_Lobby"), &controller).Object();
    // An arcade's tournament build keeps the plain lobby.
    auto& content = window.Object().Add<LobbyContentSwitcher>();
    // The same two groups as in `byBuild`, so both switchers act on one pair of objects.
    content.oldLobby = byBuild.LobbyWithoutTournament;
    content.newLobby = byBuild.LobbyWithTournament;
    // Called with null just to learn where the middle is. The pager stands on the footer itself,
    // outside both groups, and so stays in view when one gives way to the other.
    AddRoomPager(AddLobbyButtons(footer, nullptr).Narrowed(360), controller, browser);
    ListWindow(menu.transitions, WindowType::Lobby, window);
    return window;
}

} // namespace Halvesk
