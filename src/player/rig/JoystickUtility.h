#pragma once

#include "platform/math/Vector.h"

namespace Halvesk {

enum class JoystickDirection { Up, Down, Right, Left };

namespace JoystickUtility {

/// The two limits are degrees from +x, to either side.
JoystickDirection GetNearestDirection(Vector2 value, float leftDetectionValue, float rightDetectionValue);

} // namespace JoystickUtility

} // namespace Halvesk
