#pragma once

#include "measuring/Samples.h"
#include "platform/rendering/DrawList.h"

namespace Halvesk {

/// Runs frames of the game in this process as the shipped game does, up to and including the draw list of one eye,
/// and takes one reading of each quantity a frame.
class FrameMeter {
public:
    FrameMeter();

    void RunFrame();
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
