#include "archery/slots/TouchpadSelectController.h"

namespace Halvesk {
namespace {

constexpr int selectionParts = 4;
constexpr float requiredDistanceFromCenter = 0.3f;
constexpr float maximumAngle = 360;
constexpr float startingAngle = 45;
constexpr float sectorAngle = maximumAngle / selectionParts;

} // namespace

int TouchpadSelectController::GetSelectedItemIndex(const Vector2& touchpadAxis) const {
    const float deviation = Length(touchpadAxis);
    if (deviation <= requiredDistanceFromCenter) {
        return nothingSelectedValue;
    }
    float angle = Degrees(std::acos(Clamp(touchpadAxis.x / deviation, -1, 1)));
    if (touchpadAxis.y < 0) {
        angle = maximumAngle - angle;
    }
    // The last sector runs on past a full turn, up to and including the first one's start.
    return angle <= startingAngle ? selectionParts - 1 : FloorToInt((angle - startingAngle) / sectorAngle);
}

} // namespace Halvesk
