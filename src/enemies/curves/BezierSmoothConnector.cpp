/*
 * Joins two curve ends by moving only the first one; the overload without arguments does so for
 * the pair set in the scene, or nothing if either is unset.
 */
#include "enemies/curves/BezierSmoothConnector.h"

namespace Halvesk {

void BezierSmoothConnector::ConnectPointsSmoothly() {
    if (thisCurvePoint && curvePointToConectTo) {
        ConnectPointsSmoothly(*thisCurvePoint, *curvePointToConectTo);
    }
}

void BezierSmoothConnector::ConnectPointsSmoothly(BezierCurvePoint& first, const BezierCurvePoint& second) {
    const Vector3 shared = second.point->Position();
    first.point->SetPosition(shared);
    // With the shared point at 0, the second handle at -2 and a weight of 3, the first handle
    // lands at 3.
    first.constraint->SetPosition(shared + first.constraintWeight * Normalized(shared - second.constraint->Position()));
}

} // namespace Halvesk
