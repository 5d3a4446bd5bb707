/*
 * Tests how static window requests open, switch and close scene objects, and how the current and
 * previous window types are recorded. Small menus are built by hand from inactive objects,
 * requests are sent through WindowController, and the active objects are read back. The current
 * and previous types are static, so they belong to no single menu.
 */
#include "foundation/game/GameInfoCore.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/system/EnumNames.h"
#include "support/SceneTest.h"
#include "ui/windows/DefaultWindowEnabler.h"
#include "ui/windows/WindowsTransitionController.h"

namespace Halvesk {

namespace {

class WindowSystemTest : public SceneTest {
protected:
    using Transitions = WindowsTransitionController;

    // Entries keep the order of the given types, so tests can pick a window by its index. Windows
    // start inactive, so that an active one must have been opened by a request.
    static Transitions& AddMenu(std::initializer_list<WindowType> types) {
        auto& menu = NewObject("Transitions").Add<Transitions>();
        for (const WindowType type : types) {
            SceneObject& window = NewObject(std::string(EnumName(type)));
            window.SetActive(false);
            menu.windowsTransition.push_back({type, window});
        }
        return menu;
    }

    // The result follows the menu's list, not the order of opening.
    static std::vector<WindowType> OpenWindows(const Transitions& menu) {
        std::vector<WindowType> open;
        for (const WindowTransition& transition : menu.windowsTransition) {
            if (transition.windowToOpen->IsActive()) {
                open.push_back(transition.windowType);
            }
        }
        return open;
    }

    static std::pair<WindowType, WindowType> CurrentAndPrevious() {
        return {Transitions::CurrentWindowType(), Transitions::PreviousWindowType()};
    }
};

TEST_F(WindowSystemTest, KeepsTrackOfWhereBackLeads) {
    using enum WindowType;
    const Transitions& menu = AddMenu({Menu, Settings, Lock});
    SceneObject& main = *menu.windowsTransition[0].windowToOpen;
    SceneObject& settings = *menu.windowsTransition[1].windowToOpen;
    WindowController::OnOpenWindowRequest(Menu);

    WindowController::OnSwitchWindowRequest(main, Settings);
    // Switching to the window that is already open must neither close it nor record it as its own
    // previous one: the pair stays Settings, Menu.
    WindowController::OnSwitchWindowRequest(settings, Settings);
    EXPECT_THAT(OpenWindows(menu), testing::ElementsAre(Settings));
    EXPECT_EQ(CurrentAndPrevious(), std::pair(Settings, Menu));

    // Opening, unlike switching, leaves Settings active beneath. Closing Lock then makes Settings
    // current again and Lock the previous one.
    WindowController::OnOpenWindowRequest(Lock);
    EXPECT_THAT(OpenWindows(menu), testing::ElementsAre(Settings, Lock));
    WindowController::OnCloseWindowRequest(*menu.windowsTransition[2].windowToOpen);
    EXPECT_THAT(OpenWindows(menu), testing::ElementsAre(Settings));
    EXPECT_EQ(CurrentAndPrevious(), std::pair(Settings, Lock));

    // This menu has no Lobby entry, so Settings closes and nothing opens, yet the recorded types
    // still move on.
    WindowController::OnSwitchWindowRequest(settings, Lobby);
    EXPECT_THAT(OpenWindows(menu), testing::IsEmpty());
    EXPECT_EQ(CurrentAndPrevious(), std::pair(Lobby, Settings));
}

TEST_F(WindowSystemTest, OnlyTheLatestControllerAnswers) {
    const Transitions& first = AddMenu({WindowType::Menu});
    // Adding a second controller switches off the first one's object, so the single request below
    // opens one window, not two.
    const Transitions& second = AddMenu({WindowType::Menu});
    WindowController::OnOpenWindowRequest(WindowType::Menu);

    EXPECT_FALSE(first.Object().IsActive());
    EXPECT_THAT(OpenWindows(first), testing::IsEmpty());
    EXPECT_THAT(OpenWindows(second), testing::SizeIs(1));
}

TEST_F(WindowSystemTest, AutoJoinOpensItsWindowOnlyInArcadeModeAndOnlyAtLaunch) {
    Transitions& menu = AddMenu({WindowType::Menu, WindowType::Connecting});
    const auto windowOpenedBy = [&](bool isArcade) {
        SettingsUtility::SetIsArcadeModeEnabled(isArcade);
        // Clears what the last call opened; otherwise its window would still be counted in the
        // result.
        menu.CloseAllWindows();
        Spawn([&](SceneObject& root) {
            auto& opener = root.Add<DefaultWindowEnabler>();
            opener.windowsTransitionController = menu;
            opener.autoJoinWindow = WindowType::Connecting;
        });
        return OpenWindows(menu);
    };
    GameInfoCore::IsEnteringGame = true;
    SettingsUtility::SetIsAutoJoinEnabled(true);

    // The order of the calls matters. Outside arcade mode the launch flag is left unspent, so the
    // second call can still auto-join; that uses it up, and the third falls back to Menu although
    // auto-join is still enabled.
    EXPECT_THAT(windowOpenedBy(false), testing::ElementsAre(WindowType::Menu));
    EXPECT_THAT(windowOpenedBy(true), testing::ElementsAre(WindowType::Connecting));
    EXPECT_THAT(windowOpenedBy(true), testing::ElementsAre(WindowType::Menu));
}

} // namespace

} // namespace Halvesk
