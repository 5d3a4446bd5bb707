#pragma once

#include <cstdint>

namespace Halvesk {

constexpr int LayerCount = 32;

/// A set of layers: `LayerMask::Of(LayerType::terrain, LayerType::water)`.
struct LayerMask {
    std::uint32_t bits = 0;

    /// Takes layer numbers, or any enumeration whose values are layer numbers.
    template <class... Layers>
    static constexpr LayerMask Of(Layers... layers) {
        return {(0u | ... | (1u << static_cast<int>(layers)))};
    }
    static constexpr LayerMask All() { return {~0u}; }
    /// What queries look at unless told otherwise: all but layer 2, which is for things that rays must not find.
    static constexpr LayerMask Default() { return ~Of(2); }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator~() const { return {~bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

} // namespace Halvesk
