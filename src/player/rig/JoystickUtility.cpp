/*
 * Sorts a stick position into four directions by its angle from +x. With limits 135 and 45, 30
 * degrees gives Right, 90 Up, -90 Down and 170 Left. A zero vector has angle 0 and counts as
 * Right, so a caller must filter it out first.
 */
#include "player/rig/JoystickUtility.h"

namespace Halvesk {

JoystickDirection JoystickUtility::GetNearestDirection(Vector2 value, float leftDetectionValue,
                                                       float rightDetectionValue) {
    const float angle = Degrees(std::atan2(value.y, value.x));
    if (std::abs(angle) < rightDetectionValue) {
        return JoystickDirection::Right;
    }
    if (std::abs(angle) > leftDetectionValue) {
        return JoystickDirection::Left;
    }
    return angle >= 0 ? JoystickDirection::Up : JoystickDirection::Down;
}

} // namespace Halvesk
