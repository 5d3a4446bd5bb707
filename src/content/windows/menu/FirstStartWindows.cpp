/*
 * Builds the windows of a first start in one container. Several are notices from one template and
 * differ only in controller, localizer, texts and picture. Their Continue buttons all call
 * FirstWindowController::OnContinue, so moving on is left to that base class. The change log also
 * puts an initializer on the container's parent, and the notice about the opened policy is built
 * by a separate call.
 */
#include "content/windows/menu/FirstStartWindows.h"

#include "content/models/ui/MenuPictures.h"
#include "content/windows/WindowKit.h"
#include "content/windows/settings/PlayerWindows.h"
#include "ui/first_start/ChangelogController.h"
#include "ui/first_start/FirstStartNotices.h"
#include "ui/first_start/PrivacyController.h"
#include "ui/links/Addresses.h"

namespace Halvesk {

namespace {

// The privacy window uses this too, so PrivacyController must derive from FirstWindowController
// just as the controllers of the notices do.
void AddContinueButton(const Area& place, FirstWindowController& controller) {
    AddButton(place, "Continue", &CoreTexts::btContinue, ButtonLook::Primary)
        .OnPress(controller, &FirstWindowController::OnContinue);
}

/// A picture, a paragraph beside it, and the button that goes on.
template <class Controller, class WindowLocalizer>
void AddNotice(SceneObject& container, std::string name, const Caption& title, const Caption& text, Sprite picture) {
    // The button row is cut off first and the picture next, 330 wide from the left, so the
    // paragraph gets the remaining width above the button.
    Area window = AddWindow<WindowLocalizer>(container, std::move(name), {1200, 620}, title);
    AddContinueButton(CutButtonRow(window, 1)[0], window.Object().Add<Controller>());
    AddIcon(window.CutLeft(330, 36), std::move(picture), Colors::White);
    AddLabel(window, text, {.size = 40, .align = TextAlign::Left});
}

void AddChangelogWindow(SceneObject& container, const ProjectSettingsCore& build) {
    Area window = AddWindow<ChangelogWindowLocalizer>(container, "Change log", {1200, 760}, &CoreTexts::lbChangelog);
    auto& controller = window.Object().Add<ChangelogController>();
    // The controller gets the address of build, not a copy, so build must live as long as the
    // controller uses it.
    controller.projectSetting = &build;
    // The container needs a parent, because the initializer is added there, outside the group of
    // windows.
    container.Parent()->Add<ChangelogInitilizer>().changelogController = controller;

    // Close keeps the middle, so that it stays centred when the last note hides Next.
    const std::vector<Area> buttons = CutButtonRow(window, 3);
    // Index 0 of the three places stays empty and balances Next on the other side.
    AddButton(buttons[1], "Close", &CoreTexts::lbClose).OnPress(controller, &ChangelogController::OnClose);
    controller.nextPageButton = AddButton(buttons[2], "Next", &CoreTexts::lbNext, ButtonLook::Primary)
                                    .OnPress(controller, &ChangelogController::OnNext)
                                    .object;
    // The heading is cut before the list, which is sized by what is left: with 500 remaining, its
    // content is 1000 high.
    controller.patchNoteGameVersion = AddHeading(window.CutTop(Kit::RowHeight), {});

    // Room for twice what the window shows; a longer note shrinks.
    controller.patchNoteText = AddLabel(AddScrollList(window, 2 * window.Size().y), {}, {.align = TextAlign::Left});
    // A short note centred in that content would lie around the lower edge of the view, 500 down
    // in this example. Aligned to the top, it shows without scrolling.
    controller.patchNoteText->verticalAlign = VerticalAlign::Top;
}

PrivacyController& AddPrivacyWindow(SceneObject& container) {
    Area window = AddWindow<PrivacyLocalizer>(container, "Privacy", {900, 260}, &CoreTexts::lbPrivacyPolicy);
    auto& controller = window.Object().Add<PrivacyController>();
    const std::vector<Area> buttons = CutButtonRow(window, 2);
    AddButton(buttons[0], "PrivacyPage", &CoreTexts::btOpenPrivacy)
        .OnPress(controller, &PrivacyController::OnOpenDataPrivacyUrl);
    AddContinueButton(buttons[1], controller);
    return controller;
}

} // namespace

PrivacyController& AddFirstStartWindows(SceneObject& container, const ProjectSettingsCore& build) {
    AddChangelogWindow(container, build);
    AddNotice<EarlyAccessWindowController, EarlyAccessWindowLocalizer>(
        container, "Early access", &ExtraText("lbEarlyAccess"), &CoreTexts::txtEarlyAccessText, EmblemSprite());
    AddNotice<PlayAreaWarningController, PlayAreaWarningLocalizer>(
        container, "Play area", &CoreTexts::lbPlayAreaWarningTitle, &GameTexts::lbPlayAreaWarningDescription,
        PlayAreaSprite());
    // These two windows have builders of their own among the settings windows, and the argument
    // marks them as opened from the first start.
    AddPlayerNameWindow(container, OpenedFrom::FirstStart);
    AddControlsWindow(container, OpenedFrom::FirstStart);
    AddNotice<ControllerTrackingWindowController, ControllerTrackingWindowLocalizer>(
        container, "Controller tracking", &CoreTexts::lbTouchTrackingTitle, &GameTexts::txtTouchTrackingText,
        ControllerSprite(false));
    AddNotice<RpgElementsWindowController, RpgElementsWindowLocalizer>(
        container, "Progress", &GameTexts::txtRpgElementsTitle, &GameTexts::txtRpgElementsText, EnchantedArrowSprite());
    AddNotice<SaveInCloudWindowController, Localizer>(container, "Cloud save", &ExtraText("lbSaveInCloud"),
                                                      &ExtraText("txtSaveInCloud"), EmblemSprite());
    return AddPrivacyWindow(container);
}

SceneObject& AddPolicyOpenedWindow(SceneObject& parent) {
    Area window =
        AddWindow<PolicyOpenedInBrowserLocalizer>(parent, "Policy opened", {1000, 460}, &CoreTexts::lbPrivacy);
    auto& controller = window.Object().Add<PolicyOpenedInBrowserCanvasController>();
    AddButton(CutButtonRow(window, 1)[0], "Close", &CoreTexts::btClose)
        .OnPress(controller, &PolicyOpenedInBrowserCanvasController::OnApplyChanges);
    // The text is chosen once, while the window is built, so an address that is set later does not
    // change it.
    const bool hasPage = !Addresses::Get().privacyPage.empty();
    AddLabel(window, hasPage ? &CoreTexts::lbOpenedInBrowser : &ExtraText("txtNoPrivacyPage"), {.size = 40});
    return window.Object();
}

} // namespace Halvesk
