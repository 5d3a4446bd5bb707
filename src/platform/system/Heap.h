#pragma once

#include <cstddef>

/// Touching a page of memory for the first time is slow. Left alone, that is half of a map's loading, and most of a
/// frame in which a pool grows. Both functions only advise the system, which may ignore them.
namespace Halvesk::Heap {

/// Has the heap use large pages and keep what is freed. It takes no memory until the game uses it.
void Prepare();
/// Touches that much free heap now, so that the frames to come need not.
void KeepReady(std::size_t bytes);

} // namespace Halvesk::Heap
