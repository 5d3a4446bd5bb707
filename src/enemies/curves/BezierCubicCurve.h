#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// A cubic curve between four objects. It runs on beyond its ends for a `t` outside 0..1.
class BezierCubicCurve : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> startPoint;
    Ref<SceneObject> midpoint1;
    Ref<SceneObject> midpoint2;
    Ref<SceneObject> endPoint;
    int numberOfPoints = 100;          ///< The steps in which distances are measured.
    float directionPrecision = 0.001f; ///< The step over which directions are measured.

    Vector3 GetPoint(float t) const;
    Vector3 GetDirection(float t) const;
    /// The first step that lies at least that far along the curve from `startingT`. Heights always count:
    /// `isConsideringY` is kept for the callers that name it.
    float GetTFromDistance(float startingT, float distanceToPast, bool isConsideringY = true) const;
};

} // namespace Halvesk
