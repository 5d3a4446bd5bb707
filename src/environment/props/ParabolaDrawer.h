#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

/// Lays its object's line along a curve from one object to another, raised in the middle by a height, or sagging
/// there for a negative one.
class ParabolaDrawer : public Component {
public:
    // Set by the scene.
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    float height = 20;
    int steps = 20;

    /// `steps` + 1 points, from `start` to `end`.
    void DrawParabola(const Vector3& from, const Vector3& to, float rise, int count);
    /// (1 − t)² p0 + 2 (1 − t) t p1 + t² p2, for t in 0..1.
    static Vector3 GetPointQuadraticBezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t);

private:
    void Start() override;
};

} // namespace Halvesk
