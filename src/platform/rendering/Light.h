#pragma once

#include "platform/math/Color.h"
#include "platform/rendering/Drawable.h"

namespace Halvesk {

/// A lamp that shines every way and casts no shadows. Only the few that matter most to a view are used.
class Light : public Drawable {
public:
    Color color = Color::Hex(0xFFB060);
    /// 1 is about as bright as the sun, close by.
    float intensity = 1;
    /// Where its light has fallen to nothing.
    float range = 10;

    void Draw(DrawList& list) const override;
};

} // namespace Halvesk
