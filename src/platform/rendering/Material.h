#pragma once

#include "platform/math/Vector.h"
#include "platform/rendering/Texture.h"

#include <optional>

namespace Halvesk {

enum class Shading : std::uint8_t {
    Lit,
    Unlit,      ///< Exactly its colour: no light, shadow or fog.
    Water,      ///< Ripples, mirrors the sky and foams at its shores. Use it with Blending::Alpha.
    Silhouette, ///< Like Unlit, in the material's colour alone.
};

enum class Blending : std::uint8_t {
    Opaque, ///< Alpha is ignored.
    Fade,   ///< A solid thing that may fade out. At full alpha it costs no more than Opaque.
    Alpha,  ///< Glass, domes and veils: hides nothing behind it.
    Additive,
};

enum class Faces : std::uint8_t { Front, Back, Both };

/// How a mesh's own colours are drawn. Colour, opacity, ice, glow, rim, outline and offset may differ between renderers
/// without costing draw calls.
struct Material {
    /// Multiplies the mesh's colours.
    Color color;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    Faces faces = Faces::Front;
    /// Multiplies the colour's alpha.
    float opacity = 1;
    /// From 0 to 1, at which the surface is all ice.
    float iceAmount = 0;
    /// From 0 to 1, at which the surface shines by itself.
    float glow = 0;
    /// From 0 to 1: edges grow brighter and more solid than the middle, as on a ghost or a bubble.
    float rim = 0;
    /// From 0 to 1: a dark line round the shape, beyond a few metres, which haze does not wash out. It keeps a figure
    /// apart from the ground behind it at a distance. It is drawn from the coarser shadow mesh where there is one.
    float outline = 0;
    Sprite texture;
    Vector2 textureOffset{};
    /// Among see-through things, a higher order is drawn later; equal orders are drawn from far to near.
    int drawOrder = 0;
    /// Drawn over whatever stands in front of it. Needs a blending other than Opaque.
    bool isOnTop = false;
};

using SharedMaterial = std::shared_ptr<Material>;

/// `MakeMaterial({.color = red, .blending = Blending::Additive})`
inline SharedMaterial MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

/// Values that one slot of one renderer uses in place of its material's.
struct PropertyBlock {
    std::optional<Color> color;
    std::optional<float> opacity;
    std::optional<float> iceAmount;
    std::optional<Blending> blending;
};

} // namespace Halvesk
