#pragma once

#include "platform/rendering/Drawable.h"
#include "platform/rendering/Gradient.h"

namespace Halvesk {

/// The look of a band that always turns its face to the eye. Widths are in world units.
struct RibbonStyle {
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    /// From the start to the end.
    Gradient gradient;
    /// From 0, which covers what lies behind, to 1, which only adds light.
    float glow = 0;
};

/// A band through a list of points: a bow string, a beam.
class LineRenderer : public Drawable, public RibbonStyle {
public:
    std::vector<Vector3> points;
    /// The points are in the object's space instead of the world's.
    bool isLocal = false;

    void Draw(DrawList& list) const override;
};

} // namespace Halvesk
