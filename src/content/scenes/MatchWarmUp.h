#pragma once

namespace Halvesk {

/// Builds now what a match would otherwise build in the middle of a frame, on first use: the models, motions and
/// sounds of everything that can be spawned, and the common letters. Only the first call takes time.
void WarmUpMatch();

} // namespace Halvesk
