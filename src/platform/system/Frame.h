#pragma once

#include <functional>

namespace Halvesk {

/// Runs one frame that stands for that many real seconds. `draw` is called when the world is ready to be seen.
void RunFrame(float realSeconds, const std::function<void()>& draw = {});

} // namespace Halvesk
