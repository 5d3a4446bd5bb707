/*
 * Turns rectangles and sectors into quads and hands them either to a draw list or, for widgets
 * that keep their quads, to a vector. Fill cuts a shape to the window and finds position, uv and
 * colour for what is left; FillSector fans quads around the centre. Quads kept through the second
 * constructor are later painted by PaintKept on a painter made by the first, which applies the
 * object's matrix, alpha and window.
 */
#include "platform/widgets/WidgetPainter.h"

#include "platform/rendering/DrawList.h"
#include "platform/widgets/ScrollView.h"

#include <array>

namespace Halvesk {

WidgetPainter::WidgetPainter(DrawList& list, const SceneObject& object, float alpha, const ScrollView* window)
    : list(&list), toWorld(object.WorldMatrix()), alpha(alpha), isCut(window) {
    if (window) {
        const auto corner = [&](float side) {
            // Opposite corners of the window, taken into the object's plane, may swap sides under
            // a negative scale; min and max put them in order again.
            return Vector2{object.InverseTransformPoint(window->Object().TransformPoint({window->size * side, 0}))};
        };
        clip = {glm::min(corner(-0.5f), corner(0.5f)), glm::max(corner(-0.5f), corner(0.5f))};
    }
}

// The matrix stays the identity and the alpha 1, so PaintKept can place and fade the corners
// later.
WidgetPainter::WidgetPainter(std::vector<QuadVertex>& kept) : kept(&kept) {}

void WidgetPainter::Fill(const Rect& shape, const Rect& part, const Rect& uv, const Brush& brush) {
    const Vector2 low = glm::max(part.min, clip.min);
    const Vector2 high = glm::min(part.max, clip.max);
    // Negated, so that a NaN in low or high ends here as well as an empty part.
    if (!(low.x < high.x && low.y < high.y)) {
        return;
    }
    // The corners share their rows and columns: the shares of the shape, and so the colours and the uv, are found
    // once for each row and column, not for each corner.
    const std::array<Vector2, 2> share{(low - shape.min) / shape.Size(), (high - shape.min) / shape.Size()};
    const std::array<PackedColor, 2> color{ColorAt(share[0].y, brush), ColorAt(share[1].y, brush)};
    const auto at = [&](int column, int row) {
        const Vector2 point{column ? high.x : low.x, row ? high.y : low.y};
        return QuadVertex{ToWorld(point), uv.min + uv.Size() * Vector2{share[column].x, share[row].y}, color[row],
                          brush.details, brush.kind};
    };
    // PaintKept relies on this order: corner 0 is the bottom left and corner 2 the top right.
    Add({at(0, 0), at(0, 1), at(1, 1), at(1, 0)}, brush.sprite);
}

void WidgetPainter::FillSector(const Rect& shape, float share, const Rect& uv, const Brush& brush) {
    constexpr float Eighth = 0.125f;
    const auto onEdge = [&](float turn) {
        const Vector2 ray{std::sin(2 * Pi * turn), std::cos(2 * Pi * turn)};
        // Dividing by the longer part stretches the ray from the circle to the edge of the square:
        // at an eighth of a turn it reaches the top right corner.
        const Vector2 offset = ray / std::max(std::abs(ray.x), std::abs(ray.y)) * shape.Size() * 0.5f;
        return VertexAt(shape.Center() + offset, shape, uv, brush);
    };
    const QuadVertex hub = VertexAt(shape.Center(), shape, uv, brush);
    // A full quad spans a quarter turn, with a corner of the shape in its middle. A share of 0.3
    // gives one up to 0.25 and a second whose last two points both lie at 0.3.
    for (float turn = 0; turn < share; turn += 2 * Eighth) {
        Add({hub, onEdge(turn), onEdge(std::min(turn + Eighth, share)), onEdge(std::min(turn + 2 * Eighth, share))},
            brush.sprite);
    }
}

void WidgetPainter::PaintKept(std::span<const QuadVertex> corners, std::span<const float> shares, float fade) {
    if (isCut) {
        // Fill finds what the window leaves of each quad, from its first corner and the one across from it.
        for (std::size_t quad = 0; quad < shares.size(); ++quad) {
            const QuadVertex& low = corners[quad * 4];
            const QuadVertex& high = corners[quad * 4 + 2];
            const Rect shape{Vector2{low.position}, Vector2{high.position}};
            const Color color = Color{low.color.r / 255.0f, low.color.g / 255.0f, low.color.b / 255.0f};
            Fill(shape, shape, {low.uv, high.uv}, {low.kind, color.WithAlpha(shares[quad] * fade), low.details});
        }
        return;
    }
    // On the cut path ColorAt applies alpha, so it is multiplied in here, after that return.
    fade *= alpha;
    const std::span<QuadVertex> placed = list->AddQuads(corners);
    for (std::size_t quad = 0; quad < shares.size(); ++quad) {
        const std::uint8_t quadAlpha = ToByte(shares[quad] * fade);
        for (QuadVertex& corner : placed.subspan(quad * 4, 4)) {
            // The copies in the list are changed; the kept corners stay in the object's plane for
            // later frames.
            corner.position = ToWorld(Vector2{corner.position});
            corner.color.a = quadAlpha;
        }
    }
}

void WidgetPainter::Add(const std::array<QuadVertex, 4>& corners, const Sprite* sprite) {
    if (kept) {
        kept->insert(kept->end(), corners.begin(), corners.end());
    } else {
        list->AddQuad(corners, sprite);
    }
}

QuadVertex WidgetPainter::VertexAt(const Vector2& point, const Rect& shape, const Rect& uv, const Brush& brush) const {
    const Vector2 share = (point - shape.min) / shape.Size();
    return {ToWorld(point), uv.min + uv.Size() * share, ColorAt(share.y, brush), brush.details, brush.kind};
}

PackedColor WidgetPainter::ColorAt(float height, const Brush& brush) const {
    // A bottomShade of 0.6 shades by 0.6 at the bottom, 0.8 halfway up and 1 at the top.
    return Packed(brush.color.Shaded(Lerp(brush.bottomShade, 1, height)).WithAlpha(brush.color.a * alpha));
}

} // namespace Halvesk
