#pragma once

#include "platform/rendering/LineRenderer.h"

namespace Halvesk {

/// A band along the way that its object has come. It starts at the object. Disabling it keeps the points, so clear
/// it before it is used somewhere else.
class TrailRenderer : public Drawable, public RibbonStyle {
public:
    /// The scaled seconds that a point lasts; may be Infinity.
    float lifetime = 0.5f;
    /// The least distance between two points.
    float spacing = 0.5f;
    bool isEmitting = true;

    /// In world space, the oldest first.
    std::span<const Vector3> Points() const { return points; }
    void AddPoints(std::span<const Vector3> newPoints);
    void Clear();

    void Draw(DrawList& list) const override;

private:
    void BeforeRender() override;
    void AddPoint(const Vector3& point);

    std::vector<Vector3> points;
    std::vector<float> birthTimes;
};

} // namespace Halvesk
