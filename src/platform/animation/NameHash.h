#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Halvesk {

/// The number that stands for an animator's state or parameter. It is the same in every process, so it can be sent.
constexpr int HashOfName(std::string_view name) {
    std::uint32_t hash = 2166136261u;
    for (const char character : name) {
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619u;
    }
    return static_cast<int>(hash);
}

/// An argument that names a state or parameter either by its text or by `HashOfName` of that.
struct NameHash {
    constexpr NameHash(int hash) : value(hash) {}
    constexpr NameHash(const char* name) : value(HashOfName(name)) {}
    constexpr NameHash(std::string_view name) : value(HashOfName(name)) {}
    NameHash(const std::string& name) : value(HashOfName(name)) {}

    constexpr bool operator==(const NameHash&) const = default;

    int value;
};

} // namespace Halvesk
