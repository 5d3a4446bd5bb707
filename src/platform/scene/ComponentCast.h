#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

namespace Halvesk {

/// A dynamic_cast for searches, on the game's thread only. Most of a search's casts fail, which is the slowest thing
/// that a cast can do, so it remembers the classes that are no T.
template <class T, class Source>
T* ComponentCast(Source& component) {
    static constinit std::array<const std::type_info*, 251> mismatches{};
    const std::type_info* type = &typeid(component);
    const std::type_info*& remembered = mismatches[reinterpret_cast<std::uintptr_t>(type) % mismatches.size()];
    if (remembered == type) {
        return nullptr;
    }
    T* match = dynamic_cast<T*>(&component);
    if (!match) {
        remembered = type;
    }
    return match;
}

} // namespace Halvesk
