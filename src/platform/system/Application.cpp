/*
 * Tracks whether the game is paused and asks the system for its language, network state and
 * address opener. Window titles go through the two functions that the window backend installs, so
 * they work only while a window is there. Failures come back as plain values, such as false or
 * "en", rather than as exceptions.
 */
#include "platform/system/Application.h"

#include "platform/system/Log.h"
#include "platform/system/Strings.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

namespace Halvesk {

void Application::SetPaused(bool paused) {
    // The new state is stored before the event is raised, so handlers see it in IsPaused.
    // Repeating the current state raises nothing.
    if (std::exchange(isPaused, paused) != paused) {
        Log::Info("Application {}", paused ? "paused" : "resumed");
        OnPauseChanged(paused);
    }
}

std::string Application::SystemLanguage() {
    // The first variable that is set and not empty decides, in the usual order of precedence for
    // locales. "zh_CN.UTF-8" becomes "zh_cn", and LC_ALL=C gives "en" even if LANG names another
    // language.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* locale = std::getenv(variable); locale && *locale) {
            const std::string language = ToLower(Split(locale, '.').front());
            return language == "c" || language == "posix" ? "en" : language;
        }
    }
    return "en";
}

bool Application::IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true; // Unknown: let the connection attempt tell.
    }
    bool isAnyUp = false;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next) {
        isAnyUp |= (interface->ifa_flags & IFF_UP) != 0;
    }
    freeifaddrs(interfaces);
    return isAnyUp;
}

bool Application::OpenAddress(std::string_view address) {
    if (!address.starts_with("https://") && !address.starts_with("http://") && !address.starts_with("mailto:")) {
        Log::Warning("Not opening \"{}\": it is not a web or mail address", address);
        return false;
    }
    // Held in strings of their own because posix_spawnp wants pointers to mutable characters, with
    // a null pointer to end the list.
    std::string opener = "xdg-open";
    std::string argument(address);
    const std::array<char*, 3> commandLine{opener.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (posix_spawnp(&process, opener.c_str(), nullptr, nullptr, commandLine.data(), environ) != 0) {
        Log::Warning("Cannot open {}: {} is not installed", address, opener);
        return false;
    }
    // A child that nobody waits for stays behind as a zombie. The detached thread waits so that
    // the caller need not, and true means only that the opener was started.
    std::thread([process] { waitpid(process, nullptr, 0); }).detach();
    return true;
}

std::string Application::ActiveWindowTitle() {
    std::optional<std::string> title = windowTitles.get ? windowTitles.get() : std::nullopt;
    return title.value_or("");
}

bool Application::SetActiveWindowTitle(std::string_view title) {
    // An empty `get` means no window, and an empty answer means no focus. `set` is not tested, so
    // the two must be installed together.
    if (!windowTitles.get || !windowTitles.get()) {
        return false;
    }
    windowTitles.set(title);
    return true;
}

} // namespace Halvesk
