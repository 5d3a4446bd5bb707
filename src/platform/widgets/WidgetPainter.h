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
    /// Paints into `kept` instead, in the object's own plane, unfaded and uncut, for a widget that keeps the quads
    /// it paints the same in many frames. Such quads have no sprite.
    explicit WidgetPainter(std::vector<QuadVertex>& kept);

    /// Paints the part of `shape` that lies in `part`; `uv` is spread over the whole shape.
    void Fill(const Rect& shape, const Rect& part, const Rect& uv, const Brush& brush);
    /// Paints a share of the shape, clockwise from the top. No window cuts it.
    void FillSector(const Rect& shape, float share, const Rect& uv, const Brush& brush);
    /// Paints quads that were kept as Fill painted them, placed where the object now stands. Each quad's alpha is its
    /// share times `fade`, faded and cut as the parents ask.
    void PaintKept(std::span<const QuadVertex> corners, std::span<const float> shares, float fade);

private:
    void Add(const std::array<QuadVertex, 4>& corners, const Sprite* sprite);
    Vector3 ToWorld(const Vector2& point) const {
        return Vector3{toWorld[0] * point.x + toWorld[1] * point.y + toWorld[3]};
    }
    QuadVertex VertexAt(const Vector2& point, const Rect& shape, const Rect& uv, const Brush& brush) const;
    /// At a height given as a share of the shape, from its bottom.
    PackedColor ColorAt(float height, const Brush& brush) const;

    DrawList* list = nullptr;
    std::vector<QuadVertex>* kept = nullptr;
    Matrix4 toWorld{1};
    float alpha = 1;
    bool isCut = false;
    Rect clip{Vector2{-Infinity}, Vector2{Infinity}};
};

} // namespace Halvesk
