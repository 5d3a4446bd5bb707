#pragma once

namespace Halvesk {

/// Runs the game without a window, a headset or a sound card, as a tournament's host does on a machine without a
/// display, until SIGTERM or Ctrl+C.
void RunWithoutDisplay();

} // namespace Halvesk
