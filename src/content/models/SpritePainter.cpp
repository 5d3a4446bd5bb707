/*
 * Paints shapes into a bitmap by asking, for each pixel, how far it lies from the shape's edge.
 * The shapes supply a distance that is negative inside, Fill turns it into a soft-edged alpha, and
 * Pattern visits the pixels and blends the colour over what is there. Glow skips Fill because its
 * alpha varies all the way across. PaintSprite wraps a painting function in a texture that can run
 * it later.
 */
#include "content/models/SpritePainter.h"

namespace Halvesk {
namespace {

float DistanceToStroke(const Vector2& point, const Vector2& from, const Vector2& to) {
    const float alongX = to.x - from.x;
    const float alongY = to.y - from.y;
    const float x = point.x - from.x;
    const float y = point.y - from.y;
    // Clamping keeps the nearest point between the two ends, which rounds the stroke off. The tiny
    // minimum avoids dividing by zero when both ends coincide; the share is then 0 and the result
    // is the distance to that point.
    const float share = Clamp01((x * alongX + y * alongY) / std::max(alongX * alongX + alongY * alongY, 1e-9f));
    return std::hypot(x - alongX * share, y - alongY * share);
}

PackedColor PaintedOver(const PackedColor& below, const Color& color) {
    const float belowShare = below.a / 255.0f * (1 - color.a);
    // Colours are stored without alpha multiplied in, hence the division by `alpha` below.
    // `color.a` must be above zero, or a clear pixel would divide zero by zero; Pattern checks
    // that.
    const float alpha = color.a + belowShare;
    const auto mixed = [&](float above, std::uint8_t under) {
        return (above * color.a + under / 255.0f * belowShare) / alpha;
    };
    return Packed({mixed(color.r, below.r), mixed(color.g, below.g), mixed(color.b, below.b), alpha});
}

} // namespace

SpritePainter::SpritePainter(int pixels)
    : bitmap{pixels, pixels, std::vector(static_cast<std::size_t>(pixels) * pixels, Packed(Colors::Clear))} {}

void SpritePainter::Disc(const Vector2& center, float radius, const Color& color) {
    Fill(color, [&](const Vector2& point) { return Length(point - center) - radius; });
}

void SpritePainter::Ring(const Vector2& center, float radius, float width, const Color& color) {
    // `radius` runs through the middle of the band: 0.5 with a width of 0.2 covers 0.4 to 0.6.
    Fill(color, [&](const Vector2& point) { return std::abs(Length(point - center) - radius) - width / 2; });
}

void SpritePainter::Glow(const Vector2& center, float radius, const Color& color) {
    Pattern(
        [&](const Vector2& point) { return color.WithAlpha(SmoothStep(color.a, 0, Length(point - center) / radius)); });
}

void SpritePainter::Box(const Vector2& center, const Vector2& size, const Color& color, float cornerRadius) {
    Fill(color, [&](const Vector2& point) {
        const float x = std::abs(point.x - center.x) - size.x / 2 + cornerRadius;
        const float y = std::abs(point.y - center.y) - size.y / 2 + cornerRadius;
        // Measures to a box shrunk by the corner radius, then grows it back. For a 1 by 1 box with
        // a radius of 0.2, the middle of a side gives 0, while the sharp corner gives 0.28 - 0.2 =
        // 0.08 and so falls outside.
        return std::hypot(std::max(x, 0.0f), std::max(y, 0.0f)) + std::min(std::max(x, y), 0.0f) - cornerRadius;
    });
}

void SpritePainter::Line(const std::vector<Vector2>& points, float width, const Color& color) {
    Fill(color, [&](const Vector2& point) {
        float nearest = Infinity;
        for (std::size_t i = 1; i < points.size(); ++i) {
            // Taking the nearest of all segments paints the line in one go, so a translucent
            // colour doesn't darken at the joins. With fewer than two points the distance stays
            // infinite and nothing is painted.
            nearest = std::min(nearest, DistanceToStroke(point, points[i - 1], points[i]));
        }
        return nearest - width / 2;
    });
}

void SpritePainter::Arc(const Vector2& center, float radius, float fromDegrees, float toDegrees, float width,
                        const Color& color) {
    const float middle = (fromDegrees + toDegrees) / 2;
    const float halfSweep = std::abs(toDegrees - fromDegrees) / 2;
    Fill(color, [&](const Vector2& point) {
        const Vector2 offset = point - center;
        // Passing x before y measures the angle clockwise from the top. Taking it relative to the
        // middle of the arc lets the sweep cross the top: 350 to 370 has its middle at 360, and a
        // point at 5 degrees is 5 away.
        const float turn = DeltaAngle(middle, Degrees(std::atan2(offset.x, offset.y)));
        const float nearest = Radians(middle + Clamp(turn, -halfSweep, halfSweep));
        return Length(offset - Vector2{std::sin(nearest), std::cos(nearest)} * radius) - width / 2;
    });
}

void SpritePainter::Polygon(const std::vector<Vector2>& corners, const Color& color) {
    Fill(color, [&](const Vector2& point) {
        float nearest = Infinity;
        bool isInside = false;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vector2& from = corners[i];
            const Vector2& to = corners[(i + 1) % corners.size()];
            nearest = std::min(nearest, DistanceToStroke(point, from, to));
            // Flips for each edge crossed on the way to the right, so an odd count means inside.
            // Counting one end of the edge but not the other keeps a shared corner from counting
            // twice, and skips level edges, which would divide by zero.
            if ((from.y > point.y) != (to.y > point.y) &&
                point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
                isInside = !isInside;
            }
        }
        return isInside ? -nearest : nearest;
    });
}

void SpritePainter::Pattern(const std::function<Color(const Vector2&)>& colorAt) {
    const float pixel = 2.0f / static_cast<float>(bitmap.width);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Samples pixel centres, with rows running down from the top. At 128 pixels the first
            // sample is about (-0.992, 0.992).
            const Color color = colorAt({(x + 0.5f) * pixel - 1, 1 - (y + 0.5f) * pixel});
            if (color.a > 0) {
                PackedColor& below = bitmap.pixels[y * bitmap.width + x];
                below = PaintedOver(below, color);
            }
        }
    }
}

void SpritePainter::Fill(const Color& color, const std::function<float(const Vector2&)>& distanceAt) {
    const float pixel = 2.0f / static_cast<float>(bitmap.width);
    // The edge fades over one pixel: half a pixel inside is full colour, on the edge half, and
    // half a pixel outside nothing.
    Pattern([&](const Vector2& point) { return color.WithAlpha(color.a * Clamp01(0.5f - distanceAt(point) / pixel)); });
}

Sprite PaintSprite(std::function<void(SpritePainter&)> paint, int pixels) {
    return std::make_shared<Texture>([paint = std::move(paint), pixels] {
        SpritePainter painter(pixels);
        paint(painter);
        // The lambda returns a copy of the bitmap, which it must, as the painter ends here.
        return painter.Result();
    });
}

} // namespace Halvesk
