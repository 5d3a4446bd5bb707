/*
 * Runs frames at most sixty times a second until the application quits. The signal handler does no
 * more than set an atomic flag, and the loop turns that flag into a quit after a frame has
 * finished.
 */
#include "app/HeadlessLoop.h"

#include "platform/system/Application.h"
#include "platform/system/Frame.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace Halvesk {
namespace {

using HostsClock = std::chrono::steady_clock;

/// Nobody watches: a host keeps its clocks and its rooms at this pace.
constexpr std::chrono::nanoseconds HostsShortestFrame(1'000'000'000 / 60);

std::atomic<bool> isStopAsked = false;

extern "C" void AskToStop(int /*signal*/) {
    isStopAsked = true;
}

} // namespace

void RunWithoutDisplay() {
    std::signal(SIGTERM, AskToStop);
    std::signal(SIGINT, AskToStop);
    for (HostsClock::time_point frameStart = HostsClock::now(); !Application::IsQuitting();) {
        std::this_thread::sleep_until(frameStart + HostsShortestFrame);
        // Taken after the sleep, so an overlong frame is measured in full and the next deadline
        // counts from here, without a burst to catch up.
        const HostsClock::time_point lastStart = std::exchange(frameStart, HostsClock::now());
        RunFrame(std::chrono::duration<float>(frameStart - lastStart).count());
        if (isStopAsked) {
            Application::Quit();
        }
    }
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

} // namespace Halvesk
