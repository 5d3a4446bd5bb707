#pragma once

#include "platform/math/Random.h"

#include <iterator>

namespace Halvesk {

/// Draws one entry of a list that is not empty, each with the chance of its `probabilityFactor`. If all of those are
/// zero, it is the first.
template <class Entries>
auto& ChooseByWeight(Entries&& entries) {
    int total = 0;
    for (const auto& entry : entries) {
        total += entry.probabilityFactor;
    }

    int draw = Random.Range(0, total);
    for (auto& entry : entries) {
        draw -= entry.probabilityFactor;
        if (draw < 0) {
            return entry;
        }
    }
    return *std::begin(entries);
}

} // namespace Halvesk
