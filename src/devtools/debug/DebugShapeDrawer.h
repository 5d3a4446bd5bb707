#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

enum class ShapeToBeDrawn { cube, sphere, mesh, wireCube, wireSphere, wireMesh };

/// Marks its object with a shape, seen in a development build's own view and never in a release build: a solid or
/// a wire cube of its scale, a sphere of its scale's x as radius, or its mesh, solid or as the lines of its bounds.
/// A cube and a sphere stand square to the world, as a marker does.
class DebugShapeDrawer : public Component {
public:
    Color shapeDebuggerColor = Color::Hex(0x33CC66, 0.6f);
    ShapeToBeDrawn shapeToBeDrawn = ShapeToBeDrawn::wireCube;
    float objectToDrawScaleMultiplier = 1;

private:
    void Start() override;
};

} // namespace Halvesk
