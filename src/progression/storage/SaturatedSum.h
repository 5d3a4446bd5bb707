#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Halvesk {

/// For totals that come from a file, which may hold any number: the sum stops at the ends of the range.
constexpr int SaturatedSum(std::int64_t a, std::int64_t b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(a + b, Limits::min(), Limits::max()));
}

} // namespace Halvesk
