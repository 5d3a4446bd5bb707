#pragma once

#include <string_view>

namespace Halvesk {

/// A vest that plays patterns by their names.
class HapticSuit {
public:
    /// None while no suit is worn.
    static inline HapticSuit* connected = nullptr;

    virtual ~HapticSuit() = default;
    virtual void Play(std::string_view pattern) = 0;
};

} // namespace Halvesk
