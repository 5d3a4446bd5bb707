/*
 * Builds a chain of curves from a template, laying each out as a straight line and then bending
 * its start to continue the previous curve. Joining is left to the connector on the later curve,
 * so a curve without one stays straight.
 */
#include "enemies/curves/BezierSpline.h"

#include "enemies/curves/BezierCubicCurve.h"
#include "enemies/curves/BezierSmoothConnector.h"

namespace Halvesk {
namespace {

/// The end of a curve at that one of its points, and its handle.
Ref<BezierCurvePoint> EndAt(const Ref<SceneObject>& point) {
    return point ? point->Get<BezierCurvePoint>() : nullptr;
}

void Connect(BezierCubicCurve& curve, const BezierCubicCurve& previous) {
    const Ref<BezierSmoothConnector> connector = curve.Get<BezierSmoothConnector>();
    if (!connector) {
        return;
    }
    connector->thisCurvePoint = EndAt(curve.startPoint);
    connector->curvePointToConectTo = EndAt(previous.endPoint);
    connector->ConnectPointsSmoothly();
}

} // namespace

BezierCubicCurve& BezierSpline::AddCurve(const Vector3& end) {
    const Vector3 start = bezierCurves.empty() ? Object().Position() : bezierCurves.back()->endPoint->Position();
    SceneObject& object = bezierPrefab.Instantiate(Object());
    object.SetPosition(start);
    auto& curve = *object.Get<BezierCubicCurve>();
    curve.startPoint->SetPosition(start);
    curve.midpoint1->SetPosition(Lerp(start, end, 1 / 3.0f));
    curve.midpoint2->SetPosition(Lerp(start, end, 2 / 3.0f));
    curve.endPoint->SetPosition(end);
    if (const Ref<BezierCurvePoint> first = EndAt(curve.startPoint)) {
        // Set before Connect, which uses it as the length of the start handle: a curve 9 long gets
        // a handle of 3.
        first->constraintWeight = Distance(start, end) / 3;
    }
    if (!bezierCurves.empty()) {
        Connect(curve, *bezierCurves.back());
    }
    // Added only after the joining, because until then `back()` has to be the previous curve.
    bezierCurves.emplace_back(curve);
    return curve;
}

void BezierSpline::CloseLoop() {
    // A single curve is not joined to itself. With more, only the start of the first curve moves.
    if (bezierCurves.size() > 1) {
        Connect(*bezierCurves.front(), *bezierCurves.back());
    }
}

} // namespace Halvesk
