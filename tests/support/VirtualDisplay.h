#pragma once

#include "support/ChildProcess.h"

#include <csignal>

namespace Halvesk {

/// An X server without a screen, on the first free display.
class VirtualDisplay {
public:
    /// For the environment of a program that opens a window: the system's graphics libraries leak as they are unloaded,
    /// and so does the OpenXR loader.
    static constexpr const char* IgnoreDriverLeaks = "ASAN_OPTIONS=detect_leaks=0";

    VirtualDisplay() : number(server.ReadLine().value()) {}
    ~VirtualDisplay() { server.Finish(SIGTERM); }

    /// For the environment of a program that is to use it.
    std::string Variable() const { return "DISPLAY=:" + number; }

private:
    ChildProcess server{{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-nolisten", "tcp", "-noreset"}};
    std::string number;
};

} // namespace Halvesk
