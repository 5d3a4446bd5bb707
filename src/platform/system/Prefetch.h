#pragma once

#include <cstddef>
#include <cstdint>

namespace Halvesk {

/// Asks for the memory at an address that a loop will reach in a few steps, so that waiting for it overlaps the
/// steps before. For loops over objects that lie apart on the heap, when there are too many of them to stay in the
/// cache from one frame to the next. Any address is allowed, null or freed: nothing is read.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

/// The same for every cache line of the `bytes` from that address: addresses one line apart from the first, and
/// then the last byte, touch each of them. For a size known when compiling, the loop is unrolled.
inline void Prefetch(const void* address, std::size_t bytes) {
    constexpr std::size_t CacheLine = 64;
    // As a number: there may be no object there, and a null pointer allows no arithmetic.
    const auto first = reinterpret_cast<std::uintptr_t>(address);
    for (std::size_t offset = 0; offset < bytes; offset += CacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(first + offset));
    }
    if (bytes > 0) {
        __builtin_prefetch(reinterpret_cast<const void*>(first + bytes - 1));
    }
}

} // namespace Halvesk
