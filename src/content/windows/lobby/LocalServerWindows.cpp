/*
 * Builds the three windows of a local server, for choosing to create or join one, for showing the
 * new server's code and for typing a code in, and lists them with the menu. The pieces that work
 * across windows are tied together here: the creator on the setup window holds the label on the
 * created window, and the join window's entry controller holds the settings window that was listed
 * earlier.
 */
#include "lobby/arcade/LocalServerWindows.h"
#include "content/scenes/menu/MainMenuPieces.h"
#include "content/windows/KeyboardKit.h"
#include "content/windows/WindowKit.h"
#include "content/windows/lobby/LobbyWindows.h"
#include "foundation/rooms/LocalServerCreator.h"
#include "ui/settings/SettingsMenu.h"

namespace Halvesk {
namespace {

// The length that the digit pad is set for.
constexpr int ServerCodeLength = 5;

// Works for any controller that has both OnBack and OnContinue, without a common base. It cuts the
// buttons off the window's bottom, so it must run before the rest is laid out.
template <class Controller>
void AddBackAndContinue(Area& window, Controller& controller) {
    const std::vector<Area> buttons = CutButtonRow(window, 2);
    AddButton(buttons[0], "Back", &CoreTexts::btBack).OnPress(controller, &Controller::OnBack);
    AddButton(buttons[1], "Continue", &CoreTexts::btContinue, ButtonLook::Primary)
        .OnPress(controller, &Controller::OnContinue);
}

/// Returns the label for the code.
Text& AddServerCreatedWindow(const MainMenuAnchors& menu) {
    Area window =
        AddWindow<YourServerCodeIsLocalizer>(menu.main.windows, "ServerCreated", {960, 600}, &CoreTexts::lbServer);
    AddBackAndContinue(window, window.Object().Add<LocalServerCreatedWindowController>());
    AddLabel(window.CutTop(Kit::RowHeight), {&CoreTexts::lbYourServerCodeIs, ": "});
    // The place for the code is kept aside, and its label is added last. The plate comes before it
    // and so lies behind.
    const Area code = window.CutTop(130).Narrowed(420);
    AddPlate(code);
    AddLabel(window, &CoreTexts::lbHowToUseCode, {.color = Kit::FadedInk});
    ListWindow(menu.transitions, WindowType::ServerCreated, window);
    // No caption, because the server's creator writes the text.
    return AddLabel(code, {}, {.size = 96});
}

void AddServerSetupWindow(const MainMenuAnchors& menu, Text& codeLabel) {
    using Controller = LocalServerSetupWindowController;
    Area window =
        AddWindow<SetupOfLocalServerLocalizer>(menu.main.windows, "LocalServerSetup", {700, 540}, &CoreTexts::btSetup);
    auto& controller = window.Object().Add<Controller>();
    // The creator sits on the setup window, though the label it is given belongs to another one.
    controller.localServerCreator = window.Object().Add<LocalServerCreator>();
    controller.localServerCreator->codeLabel = codeLabel;
    controller.localServerCreator->settingsMenu = menu.settingsMenu;
    AddButton(CutButtonRow(window, 1)[0], "Back", &CoreTexts::btBack).OnPress(controller, &Controller::OnBack);
    const std::vector<Area> choices = window.Inset(40, 20).Rows(2);
    AddButton(choices[0], "Create", &CoreTexts::btCreate, ButtonLook::Primary)
        .OnPress(controller, &Controller::OnCreate);
    AddButton(choices[1], "Join", &CoreTexts::btJoin, ButtonLook::Primary).OnPress(controller, &Controller::OnJoin);
    ListWindow(menu.transitions, WindowType::LocalServerSetup, window);
}

void AddJoinServerWindow(const MainMenuAnchors& menu) {
    Area window =
        AddWindow<ProvideServerCodeLocalizer>(menu.main.windows, "JoinServer", {1100, 680}, &CoreTexts::lbServer);
    auto& controller = window.Object().Add<LocalServerJoinWindowController>();
    auto& entry = window.Object().Add<ContinueServerSelectionController>();
    controller.continueServerSelectionController = entry;
    entry.settingsMenu = menu.settingsMenu;
    entry.provideServerCodeWindow = window.Object();
    // Looked up once, during this call, so a window listed later would not be found.
    entry.arcadeSettingsWindow = ListedWindow(menu, WindowType::ArcadeOwnerSettings);
    AddBackAndContinue(window, controller);

    // Cut first, so that the pad has the full height and the texts stack to its left.
    const Area pad = window.CutRight(420, 40);
    AddLabel(window.CutTop(120), &CoreTexts::lbUseCodeToJoinLocalServer);
    AddLabel(window.CutTop(44, 4), {&CoreTexts::lbServerCode, ": "}, {.size = Kit::SmallText, .color = Kit::FadedInk});
    // The field is handed straight to the pad, and the entry controller holds just the pad, so it
    // has to get the code through that.
    entry.vrKeyboardDemo = AddDigitPad(pad, AddTextField(window.CutTop(80)), ServerCodeLength);
    // The warning has its place from the start and is hidden, so showing it moves nothing else.
    entry.warningTextBox = AddLabel(window, &CoreTexts::lbServerCodeMust, {.color = Kit::RedInk}).Object();
    entry.warningTextBox->SetActive(false);
    ListWindow(menu.transitions, WindowType::JoinServer, window);
}

} // namespace

void AddLocalServerWindows(const MainMenuAnchors& menu) {
    // The inner call runs first and lists the created window, since the setup window needs its
    // label.
    AddServerSetupWindow(menu, AddServerCreatedWindow(menu));
    AddJoinServerWindow(menu);
}

} // namespace Halvesk
