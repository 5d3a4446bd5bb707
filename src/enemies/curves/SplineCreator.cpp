/*
 * Copies a chain of curved legs into a spline, one segment to a leg, and resamples it once at the
 * end. Points are moved without adjustment, so that placing one does not shift those already
 * placed.
 */
#include "enemies/curves/SplineCreator.h"

#include "enemies/curves/Bezier.h"
#include "enemies/curves/BezierRoutePartInfo.h"
#include "enemies/routes/RoutePoint.h"

namespace Halvesk {
namespace {

/// Gives the segment that ends at the point `last` the shape of the leg.
void ShapeSegment(Spline& spline, int last, const BezierRoutePartInfo& leg) {
    const Vector3 end = leg.endRoutePoint->Object().Position();
    // A leg has one control point and a segment two, so the second is laid on the end anchor.
    spline.MovePoint(last - 2, leg.curve->controlPoint->Position(), false);
    spline.MovePoint(last - 1, end, false);
    spline.MovePoint(last, end, false);
}

} // namespace

void SplineFromBezierRouteGenerator::Generate() {
    // Expects a spline of a single segment, as CreateSpline leaves it: the first leg reshapes its
    // four points, and later legs append.
    Spline& spline = splineCreator->Spline;
    Ref<BezierRoutePartInfo> leg = bezierRoutePartInfo;
    spline.MovePoint(0, leg->startRoutePoint->Object().Position(), false);
    ShapeSegment(spline, Spline::PointsCountInAnchor, *leg);

    // Follows the first leg at each point, so the chain must come to a point without further legs.
    while (!leg->endRoutePoint->nextBezierRouteParts.empty()) {
        leg = leg->endRoutePoint->nextBezierRouteParts.front();
        spline.AddSegment(leg->endRoutePoint->Object().Position());
        ShapeSegment(spline, spline.PointsCount() - 1, *leg);
    }
    spline.UpdateEvenlySpacedPoints();
}

} // namespace Halvesk
