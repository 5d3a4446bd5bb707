#include "progression/leaderboards/Guid.h"

#include <fmt/core.h>
#include <random>

namespace Halvesk {

std::string NewGuid() {
    // Not the game's seeded generator: two runs with one seed are still two players.
    std::random_device entropy;
    const auto digits = [&entropy] { return entropy() & 0xFFFF; };
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", entropy(), digits(), (digits() & 0x0FFF) | 0x4000,
                       (digits() & 0x3FFF) | 0x8000, digits(), entropy());
}

} // namespace Halvesk
