#pragma once

#include "platform/math/Quaternion.h"

#include <cstdint>
#include <iterator>

namespace Halvesk {

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomSource {
public:
    explicit constexpr RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint32_t Next();
    /// Excludes the upper end; an empty range gives its start.
    int Range(int low, int high);
    /// Includes both ends.
    float Range(float low, float high);
    /// In 0..1, both included.
    float Value();
    bool Chance(float probability) { return Value() < probability; }
    Vector3 InsideUnitSphere();
    Vector2 InsideUnitCircle();
    Vector3 Direction();
    Quaternion Rotation();

    /// One element of a list, which must not be empty.
    template <class List>
    auto& Pick(List& list) {
        return std::data(list)[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state;
};

/// The generator of the game's rules, seeded at launch. Models, sounds and particles use sources of their own, so
/// that what is drawn or heard never changes a match.
inline constinit RandomSource Random;

} // namespace Halvesk
