#pragma once

#include "platform/math/Vector.h"
#include "platform/rendering/Texture.h"

namespace Halvesk {

/// What a quad shows, and what its vertices' `uv` and `details` then mean.
enum class QuadKind : std::uint8_t {
    Panel,   ///< uv: from the centre. details: half width, half height, corner radius, frame width.
    Picture, ///< uv: in the sprite.
    Glyph,   ///< uv: in the glyph atlas. details: the field's value on the edge, and its change over a texel.
    Ribbon,  ///< uv.y: -1..1 across it.
    /// The first of the ParticleLooks. uv: -1..1. details: the depth over which it melts into solids, and a seed.
    Particle,
};

/// A corner of one of the see-through quads that make up images and text.
struct QuadVertex {
    Vector3 position{};
    Vector2 uv{};
    PackedColor color;
    Vector4 details{};
    QuadKind kind = QuadKind::Panel;
    /// From 0, which covers what lies behind, to 255, which only adds light.
    std::uint8_t glow = 0;
};

/// A particle, whose corners the graphics card makes: a quad of `half` each way from the centre that faces the eyes'
/// place, turned by `angle` about the line to them, or drawn as long as its `streak` when that is not zero, or lying
/// level if `isFlat`. Its uv and details are a QuadVertex's of that look.
struct ParticleQuad {
    Vector3 center{};
    float half = 0;
    /// Along the way it flies: a stretched particle reaches this far beyond its half each way.
    Vector3 streak{};
    float angle = 0;
    PackedColor color;
    /// As a QuadVertex's first two.
    Vector2 details{};
    QuadKind kind = QuadKind::Particle;
    std::uint8_t glow = 0;
    bool isFlat = false;
    bool isStretched = false;
};

/// A point of a ribbon, whose sides the graphics card makes: its width lies across its heading, facing the eyes' place.
/// A ribbon's quads join each of its points to the one before, as a QuadKind::Ribbon whose uv.y is -1 on the side
/// against the heading and the eyes' line and 1 on the other.
struct RibbonPoint {
    Vector3 position{};
    float halfWidth = 0;
    Vector3 heading{};
    PackedColor color;
    std::uint8_t glow = 0;
};

} // namespace Halvesk
