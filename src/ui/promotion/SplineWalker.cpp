/*
 * Advances a distance along the spline and caps it at the length, so the object then keeps the end
 * pose.
 */
#include "ui/promotion/SplineWalker.h"

namespace Halvesk {

void SplineWalker::Update() {
    distance = std::min(distance + speed * Time::Delta(), spline->Length());
    Object().SetPose({spline->GetPointAtDistance(distance), LookRotation(spline->GetForwardAtDistance(distance))});
}

} // namespace Halvesk
