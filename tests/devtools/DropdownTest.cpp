/*
 * Drives one dropdown by two routes, a debug component that toggles it and the buttons a player
 * would press, and checks that both act on the same open or closed state. A listener gathers each
 * value the dropdown reports, which tells a real choice from a refused one.
 */
#include "platform/widgets/Dropdown.h"
#include "content/windows/WindowKit.h"
#include "devtools/debug/DropdownDebug.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

using DropdownTest = SceneTest;

TEST_F(DropdownTest, ItsDebugButtonOpensAndClosesTheListAndAChoiceClosesItToo) {
    Area window = AddWindow(NewObject("Menu", {0, 0, 5}), "Window", {800, 600});
    window.Object().SetActive(true);
    const DropdownButton quality = AddDropdown(window.CutTop(Kit::ButtonHeight), "Quality", {"Low", "Medium", "High"});
    auto& debug = window.Object().Add<DropdownDebug>();
    debug.dropdown = quality.dropdown;
    std::vector<int> chosen;
    quality.dropdown.OnValueChanged.Add(&debug, [&](int value) { chosen.push_back(value); });
    StepFrames();
    EXPECT_FALSE(quality.dropdown.IsExpanded());
    EXPECT_EQ(quality.button.label->text, "Low");

    debug.ToggleDropdown();
    EXPECT_TRUE(quality.dropdown.IsExpanded());
    EXPECT_TRUE(debug.IsShown());
    debug.ToggleDropdown();
    EXPECT_FALSE(quality.dropdown.IsExpanded());

    quality.button.button.FireButton();
    ASSERT_TRUE(quality.dropdown.IsExpanded());
    // Options are named by the dropdown's name and an index from 0, so Quality2 is the third,
    // "High".
    quality.dropdown.list->FindChild("Quality2")->Get<VrButton>()->FireButton();
    EXPECT_FALSE(quality.dropdown.IsExpanded());
    EXPECT_EQ(quality.dropdown.Value(), 2);
    EXPECT_EQ(quality.button.label->text, "High");
    EXPECT_EQ(chosen, std::vector<int>{2});

    // The list was closed by the choice, so the next toggle opens it.
    debug.ToggleDropdown();
    EXPECT_TRUE(quality.dropdown.IsExpanded());
    // Three options allow 0 to 2, so 7 is refused: the value stays 2 and the listener gets no
    // second call.
    quality.dropdown.SetValue(7);
    EXPECT_EQ(quality.dropdown.Value(), 2);
    EXPECT_EQ(chosen, std::vector<int>{2});
}

} // namespace
} // namespace Halvesk
