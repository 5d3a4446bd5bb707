/*
 * Runs game frames at the driver's fixed time step and records the time, processor time, heap
 * allocations and draw list size of each. A frame ends with drawing, done by the replaceable
 * drawer or by building a draw list from the main camera.
 */
#include "measuring/FrameMeter.h"

#include "drive/Driver.h"
#include "measuring/Allocations.h"
#include "measuring/Stopwatch.h"
#include "platform/network/NetworkRuntime.h"
#include "platform/rendering/Camera.h"
#include "platform/system/Frame.h"

namespace Halvesk {
namespace {

/// In degrees, across and up: as wide as a headset's eye.
constexpr float FieldOfView = 110;

} // namespace

FrameMeter::FrameMeter() {
    // The driver records everything that is sent; the shipped game does not.
    NetworkRuntime::SetTap({});
}

void FrameMeter::RunFrame() {
    const std::size_t allocationsBefore = AllocationCount();
    const Stopwatch processor(CLOCK_THREAD_CPUTIME_ID);
    const Stopwatch real;
    // The qualifier is needed: inside the class the plain name means this method, not the free
    // function that runs the game's frame.
    Halvesk::RunFrame(Driver::FrameTime, [this] { drawer ? drawer() : BuildDrawList(); });
    const double milliseconds = real.Milliseconds();
    const double processorMilliseconds = processor.Milliseconds();
    // Every difference is taken before anything is stored, because adding to the samples can
    // itself allocate and takes time.
    const std::size_t allocations = AllocationCount() - allocationsBefore;

    readings.milliseconds.Add(milliseconds);
    readings.processorMilliseconds.Add(processorMilliseconds);
    readings.allocations.Add(static_cast<double>(allocations));
    readings.drawCalls.Add(list.DrawCallCount());
    readings.triangles.Add(list.TriangleCount());
}

void FrameMeter::RunFor(float seconds) {
    for (int frames = RoundToInt(seconds / Driver::FrameTime); frames > 0; --frames) {
        RunFrame();
    }
}

void FrameMeter::BuildDrawList() {
    const Ref<Camera> camera = Camera::Main();
    list.Build(std::array{Eye::Centered(camera->Object().WorldPose(), FieldOfView, 1)}, Lens::Of(camera));
}

} // namespace Halvesk
