#pragma once

#include "platform/input/InputSource.h"

namespace Halvesk {

enum class HandSide { Right, Left };

constexpr HandSide Opposite(HandSide side) {
    return side == HandSide::Right ? HandSide::Left : HandSide::Right;
}

/// The same hand as the input layer names it.
constexpr Hand InputHand(HandSide side) {
    return side == HandSide::Right ? Hand::Right : Hand::Left;
}

} // namespace Halvesk
