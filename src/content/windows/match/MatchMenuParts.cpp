/*
 * Builds the pieces that the windows of a match share: earnings, captioned figures, confirmations
 * and transition lists. Each builder cuts strips off an area and puts widgets in them, so the
 * order of the cuts decides the layout. Texts and bars that get their values later are returned or
 * stored in a controller's fields.
 */
#include "content/windows/match/MatchMenuParts.h"

#include "coop/windows/MatchWindowControllers.h"
#include "foundation/match/MatchSceneController.h"
#include "platform/widgets/Text.h"
#include "progression/experience/LevelUI.h"
#include "ui/localization/Localizers.h"
#include "ui/match/GoldUI.h"

namespace Halvesk {
namespace {

// Controller must derive from ConfirmationWindowController, since the buttons call OnNo and OnYes
// through that base. Quit and restart differ only in this type, the name and the two texts.
template <class Controller>
Area AddConfirmation(SceneObject& menu, MatchSceneController& match, const char* name, const std::string* title,
                     const std::string* question) {
    Area window = AddWindow<AskForConfirmationLocalizer>(menu, name, {900, 440}, title);
    ConfirmationWindowController& controller = window.Object().Add<Controller>();
    controller.matchSceneController = match;
    const std::vector<Area> buttons = CutButtonRow(window, 2);
    AddButton(buttons[0], "No", &CoreTexts::lbNo).OnPress(controller, &ConfirmationWindowController::OnNo);
    AddButton(buttons[1], "Yes", &CoreTexts::lbYes, ButtonLook::Danger)
        .OnPress(controller, &ConfirmationWindowController::OnYes);
    // The question comes last because it fills what the button row has left of the window.
    AddLabel(window, question);
    return window;
}

} // namespace

EarningsDisplay AddEarningsDisplay(const Area& area) {
    Area group = area.Group("Earnings");
    auto& gold = group.Object().Add<GoldUI>();
    gold.goldText = AddFigure(group.CutRight(group.Size().x * 0.36f), &CoreTexts::lbGold);

    auto& level = group.Object().Add<LevelUI>();
    level.levelText = AddLabel(group.CutLeft(190), {}, {.align = TextAlign::Left});
    // The bar gets the width that remains after both cuts: in an area 1000 wide, gold takes 360
    // and the level text 190, so the bar has at most 450.
    level.levelSlider = AddBar(group.Centered({group.Size().x, 30}), Color::Hex(0x4F8F3A));
    return {group.Object(), level, gold};
}

Text& AddFigure(const Area& area, const std::string* caption) {
    // Building a Caption selects the other overload, so this call does not recurse.
    return AddFigure(area, Caption{caption, ":"});
}

Text& AddFigure(const Area& area, const Caption& caption) {
    const std::vector<Area> halves = area.Group("Figure").Columns(2);
    AddLabel(halves[0], caption, {.align = TextAlign::Right, .color = Kit::FadedInk});
    return AddLabel(halves[1], {}, {.size = Kit::LargeText, .align = TextAlign::Left});
}

Area AddQuitConfirmation(SceneObject& menu, MatchSceneController& match) {
    return AddConfirmation<ConfirmationQuitWindowController>(menu, match, "QuitConfirmation", &CoreTexts::btQuit,
                                                             &CoreTexts::lbAreYouSureYouWantToQuit);
}

Area AddRestartConfirmation(SceneObject& menu, MatchSceneController& match) {
    return AddConfirmation<ConfirmationRestartWindowController>(
        menu, match, "RestartConfirmation", &CoreTexts::btRestart, &CoreTexts::lbAreYouSureYouWantToRestart);
}

WindowsTransitionController& AddTransitions(SceneObject& menu, const Area& home, std::vector<WindowTransition> others) {
    auto& transitions = menu.AddChild(home.Object().name + "Transitions").Add<WindowsTransitionController>();
    // The assignment replaces the whole list, so home must be listed after it or its entry would
    // be lost.
    transitions.windowsTransition = std::move(others);
    ListWindow(transitions, WindowType::Menu, home);
    return transitions;
}

std::vector<Ref<SceneObject>> WindowsOf(std::vector<Ref<SceneObject>> first, std::span<const WindowTransition> others) {
    // The order of the transitions is kept, and a window that two transitions open appears twice.
    for (const WindowTransition& transition : others) {
        first.push_back(transition.windowToOpen);
    }
    return first;
}

} // namespace Halvesk
