#pragma once

#include "platform/math/Vector.h"
#include "platform/rendering/Texture.h"

namespace Halvesk {

/// Paints smooth-edged shapes, each over the ones before. The picture runs from (-1, -1) at its bottom left to
/// (1, 1) at its top right, and starts clear.
class SpritePainter {
public:
    explicit SpritePainter(int pixels);

    void Disc(const Vector2& center, float radius, const Color& color);
    void Ring(const Vector2& center, float radius, float width, const Color& color);
    /// A disc that fades towards its rim.
    void Glow(const Vector2& center, float radius, const Color& color);
    void Box(const Vector2& center, const Vector2& size, const Color& color, float cornerRadius = 0);
    /// A stroke with round ends through the points.
    void Line(const std::vector<Vector2>& points, float width, const Color& color);
    /// Part of a ring; degrees run clockwise from the top.
    void Arc(const Vector2& center, float radius, float fromDegrees, float toDegrees, float width, const Color& color);
    /// May be concave.
    void Polygon(const std::vector<Vector2>& corners, const Color& color);
    /// Any pattern: the function gives the colour at each point.
    void Pattern(const std::function<Color(const Vector2&)>& colorAt);

    const Bitmap& Result() const { return bitmap; }

private:
    /// Fills where the distance to the shape is negative.
    void Fill(const Color& color, const std::function<float(const Vector2&)>& distanceAt);

    Bitmap bitmap;
};

/// A square sprite. The function runs when the sprite is first drawn, so it must capture by value.
Sprite PaintSprite(std::function<void(SpritePainter&)> paint, int pixels = 128);

} // namespace Halvesk
