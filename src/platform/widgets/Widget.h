#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

class WidgetPainter;

/// A rectangle in an object's XY plane.
struct Rect {
    Vector2 min{};
    Vector2 max{};

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
};

/// Something flat that a Canvas draws while it is enabled. One that starts with no canvas above it gets its own.
class Widget : public Component {
public:
    /// In the object's units.
    Vector2 size{100, 100};
    /// The point of the rectangle that lies at the object: (0, 0) is its bottom left, (1, 1) its top right.
    Vector2 pivot{0.5f, 0.5f};
    Color color;

    Rect LocalRect() const { return {-size * pivot, size * (1.0f - pivot)}; }

    virtual void Paint(WidgetPainter& painter) const = 0;

private:
    void Start() override;
};

/// A line around the Text or Image on its object while it is enabled.
class WidgetOutline : public Component {
public:
    Color color = Colors::Black;
    /// In the object's units. Around text it is at most an eighth of the font size.
    float width = 2;
};

} // namespace Halvesk
