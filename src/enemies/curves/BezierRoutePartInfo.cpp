/*
 * Ties a leg to its curve and route points, and builds such legs for all children of an object.
 * Convert writes the curve's ends first, then lets AttachReferences read them back into the leg.
 */
#include "enemies/curves/BezierRoutePartInfo.h"

#include "enemies/curves/Bezier.h"
#include "enemies/routes/RoutePoint.h"

namespace Halvesk {

void BezierRoutePartInfo::AttachBezierCurveToRoutePoints() {
    curve->start = startRoutePoint->Object();
    curve->end = endRoutePoint->Object();
}

void BezierRoutePartInfo::AttachReferences() {
    curve = Get<Bezier>();
    startRoutePoint = curve->start->Get<RoutePoint>();
    endRoutePoint = curve->end->Get<RoutePoint>();
}

void ConvertToNewBezier::Convert() {
    for (SceneObject* child : Object().Children()) {
        auto& leg = child->Add<BezierRoutePartInfo>();
        RoutePoint& point = *child->Get<RoutePoint>();
        // The last point of a route has no successor, so its leg stays without references and its
        // curve is left alone.
        if (point.allNextRoutePoints.empty()) {
            continue;
        }
        Bezier& curve = *child->Get<Bezier>();
        curve.start = child;
        curve.end = point.allNextRoutePoints.front()->Object();
        curve.controlPoint = point.ControlPointForBezierCurve;
        leg.AttachReferences();
        point.nextBezierRouteParts = child->GetAll<BezierRoutePartInfo>();
    }
}

} // namespace Halvesk
