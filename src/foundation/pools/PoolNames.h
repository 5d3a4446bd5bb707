#pragma once

#include <string_view>

namespace Halvesk {

/// The ids of networked templates that code asks for by name.
struct PoolNames {
    static constexpr std::string_view orcPoolName = "Orc";
    static constexpr std::string_view arrowPoolName = "Arrow";
};

} // namespace Halvesk
