#pragma once

#include "platform/rendering/Quad.h"
#include "platform/widgets/Widget.h"

namespace Halvesk {

class DrawList;
class ScrollView;

/// Puts the flat shapes of one object's widgets into a draw list: placed, faded and cut off as its parents ask.
class WidgetPainter {
public:
    struct Brush {
        QuadKind kind = QuadKind::Panel;
        Color color;
        Vector4 details{};
        const Sprite* sprite = nullptr;
        float bottomShade = 1;
    };

    WidgetPainter(DrawList& list, const SceneObject& object, float alpha, const ScrollView* window);

    /// Paints the part of `shape` that lies in `part`; `uv` is spread over the whole shape.
    void Fill(const Rect& shape, const Rect& part, const Rect& uv, const Brush& brush);
    /// Paints a share of the shape, clockwise from the top. No window cuts it.
    void FillSector(const Rect& shape, float share, const Rect& uv, const Brush& brush);

private:
    QuadVertex VertexAt(const Vector2& point, const Rect& shape, const Rect& uv, const Brush& brush) const;
    /// At a height given as a share of the shape, from its bottom.
    PackedColor ColorAt(float height, const Brush& brush) const;

    DrawList& list;
    Matrix4 toWorld;
    float alpha;
    Rect clip{Vector2{-Infinity}, Vector2{Infinity}};
};

} // namespace Halvesk
