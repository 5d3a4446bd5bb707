#pragma once

#include "platform/math/Random.h"

#include <string>
#include <string_view>

namespace Halvesk {

/// The prefix followed by a random number in 0..998.
inline std::string NumberedRoomName(std::string_view prefix) {
    return std::string(prefix) + std::to_string(Random.Range(0, 999));
}

} // namespace Halvesk
