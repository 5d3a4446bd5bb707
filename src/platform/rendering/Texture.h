#pragma once

#include "platform/math/Color.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace Halvesk {

/// A colour in four bytes.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

constexpr std::uint8_t ToByte(float share) {
    // The share is clamped, so adding a half rounds to the nearest byte; lround would not be constexpr.
    return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); // NOLINT(bugprone-incorrect-roundings)
}

constexpr PackedColor Packed(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

/// Pixels row by row from the top, with straight alpha.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<PackedColor> pixels;
};

/// A picture for an Image or a Material. It is painted when it is first drawn, so one that is never seen is free.
class Texture {
public:
    explicit Texture(std::function<Bitmap()> paint) : paint(std::move(paint)) {}

    Bitmap Paint() const { return paint(); }

private:
    std::function<Bitmap()> paint;
};

/// Make one with PaintSprite (content/models/SpritePainter.h), once, and share it.
using Sprite = std::shared_ptr<const Texture>;

} // namespace Halvesk
