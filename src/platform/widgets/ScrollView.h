#pragma once

#include "platform/widgets/Widget.h"

namespace Halvesk {

/// A window, centred on its object, onto larger content. The widgets below it are cut off at its edges; they must
/// not be turned against it.
class ScrollView : public Component {
public:
    Vector2 size{100, 100};
    /// A child whose origin is the middle of the content's top edge. The view moves it.
    Ref<SceneObject> content;
    bool isHorizontal = false;
    bool isVertical = true;

    const Vector2& ContentSize() const { return contentSize; }
    void SetContentSize(const Vector2& newSize);

    /// In 0..1, to which they are clamped: 1 shows the top, and the right end.
    float VerticalPosition() const { return position.y; }
    float HorizontalPosition() const { return position.x; }
    void SetVerticalPosition(float share);
    void SetHorizontalPosition(float share);

    /// Whether a point in world space lies before or behind the window: a button outside it should not be pressed.
    bool Shows(const Vector3& point) const;

private:
    void PlaceContent();

    Vector2 contentSize{100, 100};
    Vector2 position{0, 1};
};

} // namespace Halvesk
