#pragma once

#include <cstddef>

namespace Halvesk {

/// How often this thread has asked the heap for memory so far, libraries included.
std::size_t AllocationCount();

} // namespace Halvesk
