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

/// A corner of one of the see-through quads that make up particles, ribbons, images and text.
struct QuadVertex {
    Vector3 position{};
    Vector2 uv{};
    PackedColor color;
    Vector4 details{};
    QuadKind kind = QuadKind::Panel;
    /// From 0, which covers what lies behind, to 255, which only adds light.
    std::uint8_t glow = 0;
};

} // namespace Halvesk
