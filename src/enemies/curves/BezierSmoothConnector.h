#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// One end of a curve, and the handle that leaves it.
class BezierCurvePoint : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> point;
    Ref<SceneObject> constraint;
    Color gizmoColor{0, 1, 0, 1};
    /// How far the handle reaches from the end once it is joined to another curve.
    float constraintWeight = 1;
};

/// For scene builders: joins the end of one curve to that of another without a kink.
class BezierSmoothConnector : public Component {
public:
    // Set by the scene.
    Ref<BezierCurvePoint> thisCurvePoint;
    Ref<BezierCurvePoint> curvePointToConectTo;

    void ConnectPointsSmoothly();
    /// Moves the first end onto the second, with its handle on the far side of the second's, in one line through the
    /// shared point.
    static void ConnectPointsSmoothly(BezierCurvePoint& first, const BezierCurvePoint& second);
};

} // namespace Halvesk
