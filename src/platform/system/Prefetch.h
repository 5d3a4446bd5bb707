#pragma once

#include <cstdint>

namespace Halvesk {

/// Asks for the memory at an address that a loop will reach in a few steps, so that waiting for it overlaps the
/// steps before. For loops over objects that lie apart on the heap, when there are too many of them to stay in the
/// cache from one frame to the next. Any address is allowed, null or freed: nothing is read.
inline void Prefetch(const void* address) {
    __builtin_prefetch(address);
}

/// The same for every cache line of the `bytes` from that address.
inline void Prefetch(const void* address, std::uintptr_t bytes) {
    constexpr std::uintptr_t CacheLine = 64;
    const auto start = reinterpret_cast<std::uintptr_t>(address);
    for (std::uintptr_t line = start & ~(CacheLine - 1); line < start + bytes; line += CacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

} // namespace Halvesk
