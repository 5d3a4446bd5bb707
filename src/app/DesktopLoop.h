#pragma once

namespace Halvesk {

/// Runs the game in a window, with mouse and keyboard, until it quits. Throws a FatalError if there is no display.
void PlayOnDesktop();

} // namespace Halvesk
