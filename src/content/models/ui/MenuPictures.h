#pragma once

#include "platform/math/Vector.h"
#include "platform/rendering/Texture.h"

namespace Halvesk {

/// A drawn bow before a green shield.
Sprite EmblemSprite();
/// An arrow in flames, with frost and dark sparks about it.
Sprite EnchantedArrowSprite();
/// A straw target with an arrow in its gold.
Sprite TargetSprite();
/// A figure in a ring of free floor.
Sprite PlayAreaSprite();

/// Where the controls lie on ControllerSprite, in its -1..1.
namespace ControllerSpots {
inline constexpr Vector2 Stick{-0.16f, 0.66f};
inline constexpr Vector2 Button{0.2f, 0.5f};
inline constexpr Vector2 Menu{-0.12f, 0.24f};
inline constexpr Vector2 Trigger{0.42f, 0};
inline constexpr Vector2 Grip{-0.24f, -0.3f};
} // namespace ControllerSpots

/// A hand controller with a thumb stick, or with a touch pad.
Sprite ControllerSprite(bool hasTouchPad);

} // namespace Halvesk
