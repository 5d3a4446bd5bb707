#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

#include <vector>

namespace Halvesk {

class BezierCubicCurve;

/// For scene builders: a road of cubic curves made one after the other from a template, each below this object.
class BezierSpline : public Component {
public:
    // Set by the scene: a curve with an end and its handle at each end (`BezierCurvePoint`s on the first and the last
    // of its points), and a connector on its start.
    Template bezierPrefab;

    const std::vector<Ref<BezierCubicCurve>>& BezierCurves() const { return bezierCurves; }

    /// A new curve from the last one's end to `end`, its handles a third of the way in from either end, joined
    /// smoothly to the last one if there is one. The first one starts at this object.
    BezierCubicCurve& AddCurve(const Vector3& end);
    /// Joins the first curve's start smoothly to the last curve's end.
    void CloseLoop();

private:
    std::vector<Ref<BezierCubicCurve>> bezierCurves;
};

} // namespace Halvesk
