/*
 * Starts the program and picks one of three loops: without a display, in a headset or on the
 * desktop. Play builds the game first, then asks ChooseHeadset, whose null answer stands for the
 * desktop.
 */
#include "app/DesktopLoop.h"
#include "app/Game.h"
#include "app/HeadlessLoop.h"
#include "app/HeadsetLoop.h"
#include "backends/openal/SoundCard.h"
#include "backends/openxr/Headset.h"
#include "content/Builds.h"
#include "platform/system/Log.h"

#include <fmt/core.h>

#include <cstdio>

namespace Halvesk {
namespace {

void Tell(const std::string& line) {
    Log::Info("{}", line);
    fmt::print("{}\n", line);
    std::fflush(stdout);
}

/// None if the game is to be played on the desktop.
std::unique_ptr<Headset> ChooseHeadset(Options::Display display) {
    if (display == Options::Display::Desktop) {
        return nullptr;
    }
    try {
        std::unique_ptr<Headset> headset = Headset::Open();
        Tell(fmt::format("Playing in the headset: the OpenXR runtime, {}, has found {}.", headset->RuntimeName(),
                         headset->DeviceModel()));
        return headset;
    } catch (const FatalError& reason) {
        // A headset that was asked for is a must, so the failure goes on to the caller with more
        // context. Under Automatic the same failure leads to the desktop.
        if (display == Options::Display::Headset) {
            throw FatalError(fmt::format("cannot play in a headset: {}", reason.what()));
        }
        Tell(fmt::format("Playing with mouse and keyboard: {}.", reason.what()));
        return nullptr;
    }
}

void Play(const Options& options) {
    // Declared first and so destroyed last: the headset and the sound card are gone before the
    // game is.
    const Game game(options);
    // A tournament's host has no player: it needs a window only for someone who works its windows by hand.
    if (BuildSettings().IsTournamentHost && options.display == Options::Display::Automatic) {
        Tell("Hosting tournaments without a display; --desktop shows the host's windows.");
        RunWithoutDisplay();
        return;
    }
    const std::unique_ptr<Headset> headset = ChooseHeadset(options.display);
    const SoundCard soundCard;
    if (!headset) {
        PlayOnDesktop();
        return;
    }
    try {
        PlayInHeadset(*headset);
    } catch (const HeadsetLost& reason) {
        // Losing the headset in play ends the run by a normal return, not by an exception that
        // reaches RunProgram.
        Tell(fmt::format("The game ends: {}.", reason.what()));
    }
}

} // namespace
} // namespace Halvesk

int main(int argc, char** argv) {
    return Halvesk::RunProgram(argc, argv, Halvesk::Play);
}
