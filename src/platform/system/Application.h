#pragma once

#include "platform/scene/Event.h"
#include "platform/system/GameState.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Halvesk {

/// The process, and the machine it runs on.
class Application {
public:
    /// True when the headset is taken off, false when it is put on again. Never raised by window focus.
    static inline Event<bool> OnPauseChanged;
    /// Raised once, while the scenes are still there.
    static inline Event<> OnQuitting;

    static const std::vector<std::string>& Arguments() { return arguments; }
    static void SetArguments(std::vector<std::string> commandLine) { arguments = std::move(commandLine); }

    static bool IsPaused() { return isPaused; }
    static void SetPaused(bool paused);

    /// The program ends after this frame.
    static void Quit() { isQuitting = true; }
    static bool IsQuitting() { return isQuitting; }

    /// The user's locale in lower case and without its encoding, such as "zh_cn" or "ko_kr"; "en" if none is set.
    static std::string SystemLanguage();
    /// Whether any network interface is up. Loopback counts, since a room server may run on this machine.
    static bool IsNetworkReachable();
    /// Hands an http, https or mailto address to the desktop's opener, as one argument and never through a shell.
    static bool OpenAddress(std::string_view address);

    /// The title of the window that has the focus; empty without one.
    static std::string ActiveWindowTitle();
    /// False when no window of the game has the focus.
    static bool SetActiveWindowTitle(std::string_view title);

    /// How the window backend reaches its window that has the focus: `get` gives nothing when none has it.
    struct WindowTitles {
        std::function<std::optional<std::string>()> get;
        std::function<void(std::string_view)> set;
    };
    /// Empty ones when the window closes.
    static void SetWindowTitles(WindowTitles titles) { windowTitles = std::move(titles); }

private:
    static inline std::vector<std::string> arguments;
    static inline bool isPaused = false;
    static inline bool isQuitting = false;
    static inline const auto kept = GameState::Initial(arguments, isPaused, isQuitting);
    static inline WindowTitles windowTitles;
};

} // namespace Halvesk
