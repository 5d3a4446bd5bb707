#pragma once

#include "platform/math/Color.h"
#include "platform/rendering/Drawable.h"

namespace Halvesk {

class MeshRenderer;

/// Draws a line around the meshes at and below its object while it is enabled.
class Outline : public Drawable {
public:
    Color hoverColor = Color::Hex(0xFFF6E1);
    Color grabColor = Color::Hex(0xFFC83C);
    /// In world units.
    float width = 0.02f;

    void UseHoverColor() { usesGrabColor = false; }
    void UseGrabColor() { usesGrabColor = true; }
    const Color& CurrentColor() const { return usesGrabColor ? grabColor : hoverColor; }

    void Draw(DrawList& list) const override;

private:
    void Enabled() override;

    std::vector<Ref<MeshRenderer>> renderers;
    bool usesGrabColor = false;
};

} // namespace Halvesk
