#pragma once

#include <functional>

namespace Halvesk {

/// Some rules move by the frame, so even the fastest display gets no more than this.
inline constexpr int MostFramesPerSecond = 120;

/// Runs one frame that stands for that many real seconds. `draw` is called when the world is ready to be seen.
void RunFrame(float realSeconds, const std::function<void()>& draw = {});

} // namespace Halvesk
