/*
 * Builds the controls window and the player name window, each in a first-start and a settings form
 * that differ in their buttons and handlers. The controls window holds two pages over the same
 * area, one with controller diagrams and one with keyboard lines, and PagesController turns
 * between them. The name window ties a text field to an on-screen keyboard whose Enter key does
 * the same as the Continue button. In both windows the button row is cut first, and the content
 * divides what remains.
 */
#include "content/windows/settings/PlayerWindows.h"

#include "content/models/ui/MenuPictures.h"
#include "content/windows/KeyboardKit.h"
#include "content/windows/WindowKit.h"
#include "lobby/arcade/RandomPlayerName.h"
#include "platform/input/Input.h"
#include "platform/input/KeyboardAndMouse.h"
#include "ui/first_start/ChoosePlayerNameWindowController.h"
#include "ui/first_start/ControlsWindowVRPlatformDependentShower.h"
#include "ui/first_start/FirstStartNotices.h"
#include "ui/localization/ControlsWindowLocalizer.h"
#include "ui/menu/ContentSwitchers.h"

namespace Halvesk {

namespace {

/// A caption beside the picture, on the side of its spot, with a line to that spot.
void AddCallout(const Area& picture, const Vector2& spot, const Caption& caption) {
    // LineEnd is measured sideways from the picture's centre. With a picture 400 high, a spot of
    // (0.25, 0.5) becomes the point (50, 100): the line is 140 long, centred at 120, and runs from
    // 50 to 190. The caption, centred at 190 + 14 + 195 = 399, runs from 204 to 594.
    constexpr float LineEnd = 190;
    constexpr float CaptionWidth = 390;
    const float side = Sign(spot.x);
    const Vector2 point = spot * (picture.Size().y / 2);
    // The spot has to lie less than LineEnd sideways from the centre, or no length is left for the
    // line.
    const float lineLength = LineEnd - std::abs(point.x);
    AddPlate(picture.Centered({lineLength, 4}).Shifted({point.x + side * lineLength / 2, point.y}), Kit::RedInk, 0);
    AddPlate(picture.Centered({14, 14}).Shifted(point), Kit::RedInk, 7);
    AddLabel(picture.Centered({CaptionWidth, 96}).Shifted({side * (LineEnd + 14 + CaptionWidth / 2), point.y}), caption,
             {.align = side < 0 ? TextAlign::Right : TextAlign::Left, .typeface = Typeface::Bold});
}

/// The kinds of controller that have a picture of their own.
enum class Controller { TouchPads, ThumbSticks, TriggerAndMenu };

SceneObject& AddControllerDiagram(const Area& area, Controller kind) {
    // Indexed by the value of Controller, so the names must keep the order of the enum.
    static constexpr const char* Names[] = {"Touch pads", "Thumb sticks", "Trigger and menu"};
    const Area picture = area.Group(Names[static_cast<int>(kind)]);
    picture.Object().SetActive(false);
    picture.Object().Add<ControlsLocalizer>();
    // The argument only tells touch pads from the rest, so the other two kinds share a sprite and
    // differ in their callouts.
    AddIcon(picture, ControllerSprite(kind == Controller::TouchPads), Colors::White);
    AddCallout(picture, ControllerSpots::Menu, &CoreTexts::lbMenu_Pause);
    AddCallout(picture, ControllerSpots::Trigger, &CoreTexts::lbPullString);
    // A controller with only those two has nothing else to show.
    if (kind != Controller::TriggerAndMenu) {
        AddCallout(picture, ControllerSpots::Stick, &CoreTexts::lbGesturesSpells);
        AddCallout(picture, ControllerSpots::Grip, &ExtraText("lbGrab"));
        AddCallout(picture, ControllerSpots::Button,
                   [] { return CoreTexts::lbSpeakOn + "\n<size=28>(" + CoreTexts::btMultiplayer + ")</size>"; });
    }
    return picture.Object();
}

void AddHeadsetControls(const Area& page, SceneObject& window) {
    SceneObject& pads = AddControllerDiagram(page, Controller::TouchPads);
    SceneObject& sticks = AddControllerDiagram(page, Controller::ThumbSticks);
    auto& shower = window.Add<ControlsWindowVRPlatformDependentShower>();
    // One thumb-stick diagram serves five of the platform fields. All the diagrams start hidden
    // and share one place on the page.
    shower.SteamVRHTCViveControlsWindow = pads;
    shower.SteamVRWMRControlsWindow = sticks;
    shower.SteamVROculusRiftControlsWindow = sticks;
    shower.OculusVROculusRiftControlsWindow = sticks;
    shower.OculusVROculusQuestControlsWindow = sticks;
    shower.picoNeo3ControlsWindow = sticks;
    shower.simpleControllerControlsWindow = AddControllerDiagram(page, Controller::TriggerAndMenu);
}

/// Key caps, and beside them what they do.
void AddKeyLine(Area line, const std::vector<Caption>& keys, const Caption& action) {
    constexpr float KeyGap = 6;
    const int keyCount = static_cast<int>(keys.size());
    // The first key decides for the whole line, so a line needs at least one key and should not
    // mix named keys with letters.
    const bool isNamed = keys.front().FollowsLanguage();
    // Named keys fill the 260 column. Letter caps come to 60 each: four keys give 66 * 4 - 6 =
    // 258, two give 126. A single key would get 60 and is widened to 76.
    const float width = isNamed ? 260 : std::max(66.0f * static_cast<float>(keyCount) - KeyGap, 76.0f);
    const std::vector<Area> caps = line.CutLeft(260, 20).Inset(0, 14).CutRight(width).Columns(keyCount, KeyGap);
    for (int key = 0; key < keyCount; ++key) {
        AddPlate(caps[key], Palette::Charcoal);
        AddLabel(caps[key].Inset(6), keys[key], {.size = 32, .color = Kit::Cream, .typeface = Typeface::Bold});
    }
    AddLabel(line, action, {.size = 34, .align = TextAlign::Left});
}

void AddDesktopControls(const Area& page) {
    const std::vector<Area> columns = page.Columns(2);
    const std::vector<Area> left = columns[0].Rows(5, 0);
    AddKeyLine(left[0], {&ExtraText("lbMouse")}, &ExtraText("lbLookAndAim"));
    AddKeyLine(left[1], {&ExtraText("lbLeftButton")}, &ExtraText("lbDrawAndShoot"));
    AddKeyLine(left[2], {"1", "2", "3", "4"}, &ExtraText("lbChooseSpell"));
    AddKeyLine(left[3], {"W", "A", "S", "D"}, &ExtraText("lbStep"));
    AddKeyLine(left[4], {"Q", "E"}, &CoreTexts::cbSnapTurn);
    const std::vector<Area> right = columns[1].Shifted({-40, 0}).Rows(5, 0);
    AddKeyLine(right[0], {"Esc"}, &CoreTexts::lbMenu_Pause);
    AddKeyLine(right[1], {"F"}, &ExtraText("lbGrab"));
    AddKeyLine(right[2], {"V"}, &CoreTexts::lbSpeakOn);
    AddKeyLine(right[3], {"G"}, {&CoreTexts::lbGestures, " (1-4)"});
    AddKeyLine(right[4], {"Tab"}, &ExtraText("lbFreeMouse"));
}

/// A page for the headset and one for the desktop. Each has a button at `switchPlace` that turns to the other.
void AddControlsPages(const Area& area, const Area& switchPlace) {
    const Area headset = area.Group("Headset page");
    const Area desktop = area.Group("Desktop page");
    AddHeadsetControls(headset, area.Object());
    AddDesktopControls(desktop);

    auto& pages = area.Object().Add<PagesController>();
    pages.pageInfos = {headset.Object(), desktop.Object()};
    // A keyboard-and-mouse device opens on the desktop page, any other on the headset page.
    pages.startingPage = (Input::DeviceModel() == KeyboardAndMouse::ModelName ? desktop : headset).Object();
    const auto addSwitch = [&](const Area& from, const Area& to, std::string name, const Caption& caption) {
        // The button belongs to its page and so vanishes with it, yet must stand in the button row
        // outside the page. Centring it on the page and shifting by the distance between the two
        // centres puts it there.
        const Area place = from.Centered(switchPlace.Size()).Shifted(switchPlace.Center() - area.Center());
        // Holds the page's scene object, not the Area, because the Area variables are gone by the
        // time of a press.
        AddButton(place, std::move(name), caption).OnPress(pages, [&pages, &page = to.Object()] {
            pages.OpenPage(page);
        });
    };
    addSwitch(headset, desktop, "DesktopControls", &ExtraText("btDesktopControls"));
    addSwitch(desktop, headset, "HeadsetControls", &ExtraText("btHeadsetControls"));
}

} // namespace

Area AddControlsWindow(SceneObject& parent, OpenedFrom origin) {
    Area window = AddWindow<ControlsWindowLocalizer>(parent, "Controls", {1280, 820}, &CoreTexts::lbControls);
    auto& controller = window.Object().Add<ControlsWindowController>();
    auto& localizer = *window.Object().Get<ControlsWindowLocalizer>();
    localizer.isFirstTimeWindow = origin == OpenedFrom::FirstStart;

    const std::vector<Area> buttons = CutButtonRow(window, 2);
    // At first start Continue takes the right place and the page switch the left; from the
    // settings Back takes the left and the switch the right.
    const Area& place = buttons[localizer.isFirstTimeWindow ? 1 : 0];
    localizer.Button = localizer.isFirstTimeWindow
                           ? AddButton(place, "Continue", {}, ButtonLook::Primary)
                                 .OnPress(controller, &FirstWindowController::OnContinue)
                                 .label
                           : AddButton(place, "Back", {}).OnPress(controller, &ControlsWindowController::OnBack).label;

    const Area hint = window.CutBottom(70);
    AddPlate(hint);
    localizer.ShootAtToTeleport = AddLabel(hint.Inset(16, 4));
    localizer.KoreanShootAtToTeleport = AddLabel(hint.Inset(16, 4), {}, {.size = 38});

    AddControlsPages(window, buttons[localizer.isFirstTimeWindow ? 0 : 1]);
    return window;
}

Area AddPlayerNameWindow(SceneObject& parent, OpenedFrom origin) {
    using Controller = ChoosePlayerNameWindowController;
    constexpr int LongestName = 24;

    Area window = AddWindow<ChoosePlayerNameLocalizer>(parent, "Player name", {1240, 800}, &CoreTexts::lbChooseNick);
    auto& controller = window.Object().Add<Controller>();
    controller.randomPlayerName = window.Object().Add<RandomPlayerName>();

    const bool hasWayBack = origin == OpenedFrom::Settings;
    const std::vector<Area> buttons = CutButtonRow(window, hasWayBack ? 2 : 1);
    if (hasWayBack) {
        controller.backButton =
            AddButton(buttons[0], "Back", &CoreTexts::btBack).OnPress(controller, &Controller::OnBack).object;
    }
    // Both handlers share one pointer type, so a single choice serves the button and the Enter
    // key.
    const auto accept = hasWayBack ? &Controller::OnContinueMenu : &Controller::OnContinue;
    AddButton(buttons.back(), "Continue", &CoreTexts::btContinue, ButtonLook::Primary).OnPress(controller, accept);

    AddLabel(window.CutTop(44), &CoreTexts::lbToAppearInPublicLeaderboards, {.color = Kit::FadedInk});
    Area line = window.CutTop(Kit::ButtonHeight, 26);
    AddLabel(line.CutLeft(220).Inset(0, 10), {&CoreTexts::lbYourNick, ":"},
             {.align = TextAlign::Right, .typeface = Typeface::Bold});
    AddButton(line.CutRight(250), "Generate", &CoreTexts::btGenerate).OnPress(controller, &Controller::OnGenerate);
    // The field takes what the label and Generate leave of the line, and the keyboard what is left
    // of the window, so this comes after the other cuts.
    controller.keyboard = AddKeyboard(window, AddTextField(line), LongestName);
    // Both names must match the objects AddKeyboard builds, since the key is looked up by them.
    const Ref<SceneObject> enterKey = controller.keyboard->Object().FindChild("KeysLetters")->FindChild("ENTER");
    enterKey->Get<VrButton>()->FireButtonEvent.Add(&controller, accept);
    return window;
}

} // namespace Halvesk
