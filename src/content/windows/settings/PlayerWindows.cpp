#include "content/windows/settings/PlayerWindows.h"

#include "content/models/ui/MenuPictures.h"
#include "content/windows/KeyboardKit.h"
#include "content/windows/WindowKit.h"
#include "lobby/arcade/RandomPlayerName.h"
#include "ui/first_start/ChoosePlayerNameWindowController.h"
#include "ui/first_start/ControlsWindowVRPlatformDependentShower.h"
#include "ui/first_start/FirstStartNotices.h"
#include "ui/localization/ControlsWindowLocalizer.h"

namespace Halvesk {

namespace {

/// A caption beside the picture, on the side of its spot, with a line to that spot.
void AddCallout(const Area& picture, const Vector2& spot, const Caption& caption) {
    constexpr float LineEnd = 190;
    constexpr float CaptionWidth = 390;
    const float side = Sign(spot.x);
    const Vector2 point = spot * (picture.Size().y / 2);
    const float lineLength = LineEnd - std::abs(point.x);
    AddPlate(picture.Centered({lineLength, 4}).Shifted({point.x + side * lineLength / 2, point.y}), Kit::RedInk, 0);
    AddPlate(picture.Centered({14, 14}).Shifted(point), Kit::RedInk, 7);
    AddLabel(picture.Centered({CaptionWidth, 96}).Shifted({side * (LineEnd + 14 + CaptionWidth / 2), point.y}), caption,
             {.align = side < 0 ? TextAlign::Right : TextAlign::Left, .typeface = Typeface::Bold});
}

SceneObject& AddControllerDiagram(const Area& area, bool hasTouchPad) {
    const Area picture = area.Group(hasTouchPad ? "Touch pads" : "Thumb sticks");
    picture.Object().SetActive(false);
    picture.Object().Add<ControlsLocalizer>();
    AddIcon(picture, ControllerSprite(hasTouchPad), Colors::White);
    AddCallout(picture, ControllerSpots::Stick, &CoreTexts::lbGesturesSpells);
    AddCallout(picture, ControllerSpots::Menu, &CoreTexts::lbMenu_Pause);
    AddCallout(picture, ControllerSpots::Grip, &ExtraText("lbGrab"));
    AddCallout(picture, ControllerSpots::Trigger, &CoreTexts::lbPullString);
    AddCallout(picture, ControllerSpots::Button,
               [] { return CoreTexts::lbSpeakOn + "\n<size=28>(" + CoreTexts::btMultiplayer + ")</size>"; });
    return picture.Object();
}

} // namespace

Area AddControlsWindow(SceneObject& parent, OpenedFrom origin) {
    Area window = AddWindow<ControlsWindowLocalizer>(parent, "Controls", {1280, 820}, &CoreTexts::lbControls);
    auto& controller = window.Object().Add<ControlsWindowController>();
    auto& localizer = *window.Object().Get<ControlsWindowLocalizer>();
    localizer.isFirstTimeWindow = origin == OpenedFrom::FirstStart;

    const Area place = CutButtonRow(window, 1)[0];
    localizer.Button =
        localizer.isFirstTimeWindow
            ? AddButton(place, "Continue", {}, ButtonLook::Primary).OnPress(controller, &FirstWindowController::OnContinue).label
            : AddButton(place, "Back", {}).OnPress(controller, &ControlsWindowController::OnBack).label;

    const Area hint = window.CutBottom(70);
    AddPlate(hint);
    localizer.ShootAtToTeleport = AddLabel(hint.Inset(16, 4));
    localizer.KoreanShootAtToTeleport = AddLabel(hint.Inset(16, 4), {}, {.size = 38});

    auto& shower = window.Object().Add<ControlsWindowVRPlatformDependentShower>();
    SceneObject& pads = AddControllerDiagram(window, true);
    SceneObject& sticks = AddControllerDiagram(window, false);
    shower.SteamVRHTCViveControlsWindow = pads;
    shower.SteamVRWMRControlsWindow = sticks;
    shower.SteamVROculusRiftControlsWindow = sticks;
    shower.OculusVROculusRiftControlsWindow = sticks;
    shower.OculusVROculusQuestControlsWindow = sticks;
    shower.picoNeo3ControlsWindow = sticks;
    return window;
}

Area AddPlayerNameWindow(SceneObject& parent, OpenedFrom origin) {
    using Controller = ChoosePlayerNameWindowController;
    constexpr int LongestName = 24;

    Area window = AddWindow<ChoosePlayerNameLocalizer>(parent, "Player name", {1240, 800}, &CoreTexts::lbChooseNick);
    auto& controller = window.Object().Add<Controller>();
    controller.randomPlayerName = window.Object().Add<RandomPlayerName>();

    const std::vector<Area> buttons = CutButtonRow(window, 2);
    controller.backButton = AddButton(buttons[0], "Back", &CoreTexts::btBack).OnPress(controller, &Controller::OnBack).object;
    AddButton(buttons[1], "Continue", &CoreTexts::btContinue, ButtonLook::Primary)
        .OnPress(controller, origin == OpenedFrom::FirstStart ? &Controller::OnContinue : &Controller::OnContinueMenu);

    AddLabel(window.CutTop(44), &CoreTexts::lbToAppearInPublicLeaderboards, {.color = Kit::FadedInk});
    Area line = window.CutTop(Kit::ButtonHeight, 26);
    AddLabel(line.CutLeft(220).Inset(0, 10), {&CoreTexts::lbYourNick, ":"}, {.align = TextAlign::Right, .typeface = Typeface::Bold});
    AddButton(line.CutRight(250), "Generate", &CoreTexts::btGenerate).OnPress(controller, &Controller::OnGenerate);
    controller.keyboard = AddKeyboard(window, AddTextField(line), LongestName);
    return window;
}

} // namespace Halvesk
