/*
 * Builds the room settings window as two faces over the same area: the options, and a password
 * panel that starts hidden. Everything is wired to a single menu controller, which gets the
 * parents, toggles and buttons it needs to switch between them. The button row has to be cut
 * first, because both faces fill whatever is left of the window.
 */
#include "content/windows/menu/RoomOptionsWindow.h"

#include "content/windows/KeyboardKit.h"
#include "content/windows/WindowKit.h"
#include "foundation/rooms/PasswordKeyboardController.h"
#include "ui/menu/MatchSettingsMenuController.h"

namespace Halvesk {

namespace {

using RoomOptionsMenu = MatchSettingsMenuController;

// The heading lies inside the new group, so hiding the returned area's object hides the heading
// and its options together. The returned area already starts below the heading.
Area AddOptionSection(const Area& area, std::string name, const Caption& heading) {
    Area section = area.Group(std::move(name));
    AddHeading(section.CutTop(Kit::RowHeight), heading);
    return section;
}

void AddRoomOptions(const Area& area, RoomOptionsMenu& menu) {
    const Area options = area.Group("Options");
    menu.nonPasswordUI = {options.Object()};
    std::vector<Area> columns = options.Columns(2, 50);
    constexpr float ShortSection = 170;

    // Cutting here shortens the column itself, so the sections added later to the bare columns,
    // waves on the left and weather on the right, get what lies below. They must stay after both
    // cuts.
    Area room = AddOptionSection(columns[0].CutTop(ShortSection), "Room type", &CoreTexts::lbRoomType);
    menu.privateRoomOptionParent = room.Object();
    menu.isPrivateRoomToggle = AddToggle(room.CutTop(Kit::RowHeight), "Private", &CoreTexts::cbPrivate)
                                   .OnPress(menu, &RoomOptionsMenu::TogglePrivate)
                                   .toggle;
    // The toggle reports through two paths: a press calls TogglePrivate, a change of value calls
    // PrivateToggleValueChanged.
    menu.isPrivateRoomToggle->OnValueChanged.Add(&menu, &RoomOptionsMenu::PrivateToggleValueChanged);

    Area shooting = AddOptionSection(columns[1].CutTop(ShortSection), "Shooting", &CoreTexts::lbShooting);
    menu.lockFastShootingToggleOptionParent = shooting.Object();
    menu.isFastShootingLockedToggle =
        AddToggle(shooting.CutTop(Kit::RowHeight), "LockFastShooting", &CoreTexts::cbLockFastShooting)
            .OnPress(menu, &RoomOptionsMenu::ToggleLockFastShooting)
            .toggle;

    Area weather = AddOptionSection(columns[1], "Weather", &CoreTexts::lbWeather);
    menu.rainToggleOptionParent = weather.Object();
    menu.isRainToggle = AddToggle(weather.CutTop(Kit::RowHeight), "Rain", &CoreTexts::cbRain)
                            .OnPress(menu, &RoomOptionsMenu::ToggleRain)
                            .toggle;

    Area waves = AddOptionSection(columns[0], "Waves", &CoreTexts::txtWaves);
    menu.wavesTabParent = waves.Object();
    const ToggleButton skip = AddToggle(waves.CutTop(Kit::RowHeight), "SkipWaves", &CoreTexts::cbSkipInitialWaves)
                                  .OnPress(menu, &RoomOptionsMenu::ToggleSkipInitialWaves);
    // This parent is the row's own object, not the section, so the row can be hidden while the
    // rest of the waves section stays.
    menu.skippingWavesToggleOptionParent = skip.object;
    menu.isSkippingInitialWavesToggle = skip.toggle;

    // Toggle and explanation share a group, so they come and go as one.
    Area older = waves.Group("Older headsets");
    menu.isQuest1CompatibleParent = older.Object();
    menu.isQuest1Compatible =
        AddToggle(older.CutTop(Kit::RowHeight, 0), "OlderHeadsets", &CoreTexts::cbQuest1Compatible)
            .OnPress(menu, &RoomOptionsMenu::ToggleQuest1Compatible)
            .toggle;
    AddLabel(older.CutTop(40).Inset(70, 0), &CoreTexts::lbSmallerWaves,
             {.size = Kit::SmallText, .align = TextAlign::Left, .color = Kit::FadedInk});
}

void AddPasswordPanel(const Area& area, RoomOptionsMenu& menu) {
    Area panel = area.Group("Password");
    panel.Object().SetActive(false);
    // The pad comes off the right side before the prompt takes the rest.
    const Area pad = panel.CutRight(440, 40).Inset(0, 20);
    Area prompt = panel.Inset(0, 20);
    AddLabel(prompt.CutTop(120), &CoreTexts::txtProvidePassword, {.size = 42});
    AddLabel(prompt.CutTop(50, 4), {&CoreTexts::lbPassword, ":"}, {.typeface = Typeface::Bold});
    Text& field = AddTextField(prompt.CutTop(84).Narrowed(280));

    auto& password = panel.Object().Add<PasswordKeyboardController>();
    // The same constant is the least length here and the limit given to the digit pad below, which
    // leaves one length that satisfies both.
    password.minPasswordLength = LongestRoomPassword;
    password.keyboard = AddDigitPad(pad, field, LongestRoomPassword);
    password.keyboard->isMasked = true;
    password.warningOverlay =
        AddLabel(prompt.CutTop(90), &CoreTexts::txtPasswordMustBe, {.color = Kit::RedInk}).Object();
    menu.passwordKeyboardPanel = panel.Object();
    menu.passwordKeyboardController = password;
}

} // namespace

Area AddRoomOptionsWindow(SceneObject& parent) {
    Area window = AddWindow<MatchSettingsLocalizer>(parent, "Match settings", {1160, 690}, &CoreTexts::lbMatchSettings);
    auto& menu = window.Object().Add<RoomOptionsMenu>();
    const std::vector<Area> buttons = CutButtonRow(window, 2);
    AddRoomOptions(window, menu);
    AddPasswordPanel(window, menu);

    AddButton(buttons[0], "Back", &CoreTexts::btBack).OnPress(menu, &RoomOptionsMenu::OnBack);
    // Create and Next are built on the same place. The controller holds both objects, so it can
    // show the one that fits, Next leading to the password panel.
    menu.buttonCreate = AddButton(buttons[1], "Create", &CoreTexts::btCreate, ButtonLook::Primary)
                            .OnPress(menu, &RoomOptionsMenu::OnCreate)
                            .object;
    menu.buttonShowPasswordKeyboard = AddButton(buttons[1], "Next", &CoreTexts::lbNext, ButtonLook::Primary)
                                          .OnPress(menu, &RoomOptionsMenu::ShowPasswordKeyboardPanel)
                                          .object;
    return window;
}

} // namespace Halvesk
