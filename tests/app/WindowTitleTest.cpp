/*
 * Checks that the application's title calls act on the window that has the focus and fail or give
 * nothing without one. The test runs on a virtual display, where xdotool first gives the window
 * the focus and later searches for the new title from outside the process. The title is checked
 * before the window exists, while it has the focus and after its destruction.
 */
#include "backends/sdl/SdlWindow.h"
#include "platform/system/Application.h"
#include "support/VirtualDisplay.h"

#include <cstdlib>
#include <thread>

#if defined(__has_feature) && __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define QUIVERFALL_LEAK_CHECKS 1
#endif

namespace Halvesk {
namespace {

/// Polls the window until the condition holds, for at most ten seconds.
bool PollUntil(SdlWindow& window, const std::function<bool()>& condition) {
    for (int i = 0; i < 1000 && !condition(); ++i) {
        window.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asked once more, because the last round's polling may have made it true.
    return condition();
}

TEST(WindowTitle, IsThatOfTheFocusedWindowAndCanBeChangedOnlyWhileOneHasTheFocus) {
    EXPECT_EQ(Application::ActiveWindowTitle(), "");
    EXPECT_FALSE(Application::SetActiveWindowTitle("nobody sees this"));

    const VirtualDisplay display;
    const std::string variable = display.Variable();
    // The child processes take the whole NAME=value text, but setenv needs the value alone. It
    // must be set before the window is made.
    setenv("DISPLAY", variable.substr(variable.find('=') + 1).c_str(), 1);
    {
#ifdef QUIVERFALL_LEAK_CHECKS
        // The system's graphics and bus libraries keep what they allocate.
        const __lsan::ScopedDisabler driversLeak;
#endif
        SdlWindow window(SdlWindow::Role::Desktop);
        const std::vector<std::string> environment{variable};
        // The timeout command ends a search that finds nothing after 60 seconds with a code other
        // than 0, so the test fails instead of hanging.
        EXPECT_EQ(ChildProcess(
                      {"timeout", "60", "xdotool", "search", "--sync", "--name", "Quiverfall", "windowfocus", "--sync"},
                      environment)
                      .Finish(),
                  0);
        ASSERT_TRUE(PollUntil(window, [] { return Application::ActiveWindowTitle() == "Quiverfall"; }));

        EXPECT_TRUE(Application::SetActiveWindowTitle("Quiverfall Bot-7"));
        EXPECT_EQ(Application::ActiveWindowTitle(), "Quiverfall Bot-7");
        EXPECT_EQ(
            ChildProcess({"timeout", "60", "xdotool", "search", "--sync", "--name", "Quiverfall Bot-7"}, environment)
                .Finish(),
            0);
    }
    EXPECT_EQ(Application::ActiveWindowTitle(), "");
}

} // namespace
} // namespace Halvesk
