#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Widget.h"

#include <vector>

namespace Halvesk {

/// A rectangle of a window that is still to be filled, in canvas units. A layout is made by cutting strips off an area
/// and dividing them; every widget then fills the area that it is given.
class Area {
public:
    /// What cuts and divisions leave between neighbours.
    static constexpr float Gap = 16;

    /// Centred on the object.
    Area(SceneObject& object, const Vector2& size) : object(&object), rect{size * -0.5f, size * 0.5f} {}

    /// The parent of what is put into this area: the window, or the nearest group.
    SceneObject& Object() const { return *object; }
    Vector2 Size() const { return rect.Size(); }
    /// In the space of Object().
    Vector3 Center() const { return {rect.Center(), 0}; }

    /// These take a strip and a gap off this area, and return the strip.
    Area CutTop(float height, float gap = Gap);
    Area CutBottom(float height, float gap = Gap);
    Area CutLeft(float width, float gap = Gap);
    Area CutRight(float width, float gap = Gap);

    /// Equal parts, from the left or from the top.
    std::vector<Area> Columns(int count, float gap = Gap) const;
    std::vector<Area> Rows(int count, float gap = Gap) const;
    /// Columns whose widths are in that proportion.
    std::vector<Area> WeightedColumns(const std::vector<float>& weights, float gap = Gap) const;

    /// A negative margin grows it.
    Area Inset(float margin) const { return Inset(margin, margin); }
    Area Inset(float horizontal, float vertical) const;
    Area Centered(const Vector2& size) const;
    Area Narrowed(float width) const { return Centered({width, Size().y}); }
    Area Shifted(const Vector2& offset) const;

    /// The same rectangle on a new child object, whose contents can be shown and hidden together.
    Area Group(std::string name) const;

private:
    Area With(const Rect& newRect) const;

    SceneObject* object;
    Rect rect;
};

} // namespace Halvesk
