#pragma once

#include "measuring/Samples.h"
#include "platform/rendering/DrawList.h"

#include <functional>

namespace Halvesk {

/// Runs frames of the game in this process as the shipped game does, up to and including the draw list of one eye,
/// and takes one reading of each quantity a frame.
class FrameMeter {
public:
    FrameMeter();

    void RunFrame();
    /// In place of building one eye's draw list: drawing the frame in a real renderer, for instance.
    std::function<void()> drawer;
    void RunFor(float seconds);
    /// Drops the readings so far.
    void Restart() { readings = {}; }

    struct Readings {
        Samples milliseconds;
        /// Without the time that the system gave to other programs.
        Samples processorMilliseconds;
        Samples allocations;
        Samples drawCalls;
        Samples triangles;
    } readings;

private:
    void BuildDrawList();

    DrawList list;
};

} // namespace Halvesk
