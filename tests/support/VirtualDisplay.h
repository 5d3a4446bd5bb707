#pragma once

#include "platform/storage/Files.h"
#include "support/ChildProcess.h"
#include "support/SceneTest.h"

#include <csignal>
#include <cstdint>
#include <vector>

namespace Halvesk {

/// What the screen shows, three bytes a pixel, red first, row after row from the top.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    const std::uint8_t* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
};

/// An X server without a screen, on the first free display.
class VirtualDisplay {
public:
    /// For the environment of a program that opens a window: the system's graphics libraries leak as they are unloaded,
    /// and so does the OpenXR loader.
    static constexpr const char* IgnoreDriverLeaks = "ASAN_OPTIONS=detect_leaks=0";

    explicit VirtualDisplay(const std::string& size = "1280x720")
        : server({"Xvfb", "-displayfd", "1", "-screen", "0", size + "x24", "-fbdir", screens.Path().string(),
                  "-nolisten", "tcp", "-noreset"}),
          number(server.ReadLine().value()) {}
    ~VirtualDisplay() { server.Finish(SIGTERM); }

    /// For the environment of a program that is to use it.
    std::string Variable() const { return "DISPLAY=:" + number; }

    /// The server keeps its screen in a file as a window dump: a header of big-endian words, a colour map, and then
    /// rows of four bytes a pixel, blue first.
    ScreenPicture Look() const;

private:
    TemporaryFolder screens;
    ChildProcess server;
    std::string number;
};

inline ScreenPicture VirtualDisplay::Look() const {
    const std::string dump = Files::Read(screens.Path() / "Xvfb_screen0").value_or("");
    const auto word = [&](int index) {
        std::uint32_t value = 0;
        for (int byte = 0; byte < 4; ++byte) {
            value = value << 8 | static_cast<std::uint8_t>(dump.at(index * 4 + byte));
        }
        return value;
    };
    ScreenPicture picture{.width = static_cast<int>(word(4)), .height = static_cast<int>(word(5))};
    const std::size_t rowLength = word(12);
    const std::size_t first = word(0) + std::size_t{word(19)} * 12;
    picture.rgb.resize(static_cast<std::size_t>(picture.width) * picture.height * 3);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const char* pixel = &dump.at(first + y * rowLength + x * 4);
            std::uint8_t* shown = &picture.rgb[(static_cast<std::size_t>(y) * picture.width + x) * 3];
            shown[0] = static_cast<std::uint8_t>(pixel[2]);
            shown[1] = static_cast<std::uint8_t>(pixel[1]);
            shown[2] = static_cast<std::uint8_t>(pixel[0]);
        }
    }
    return picture;
}

} // namespace Halvesk
