#pragma once

#include "platform/rendering/Drawable.h"

namespace Halvesk {

class ScrollView;

/// Draws the widgets at and below its object in tree order, each over the ones before it, so they can all lie in
/// one plane. They are read from the -Z side (looking along the object's Z), with X to the right and Y up.
/// Scale the object to choose the widgets' unit; put it below the camera to lock it to the head. Keep it a little
/// in front of any mesh that backs it.
class Canvas : public Drawable {
public:
    /// Drawn over whatever stands in front of it.
    bool isOnTop = false;
    /// As in Material.
    int drawOrder = 0;

    void Draw(DrawList& list) const override;

private:
    void Enabled() override;
    /// A canvas within another leaves the drawing to that one.
    bool IsNested() const;
    void DrawTree(DrawList& list, const SceneObject& object, float alpha, const ScrollView* window) const;

    Ref<Canvas> outer;
};

/// A canvas that is fixed to a monitor's picture, over everything else. The picture is `Height` units high. It
/// places its own object, which should be a root, and is not drawn in a headset.
class ScreenCanvas : public Canvas {
public:
    static constexpr float Height = 720;

    /// Where its origin lies: (0, 0) is the picture's bottom left, (1, 1) its top right.
    Vector2 anchor{0.5f, 0.5f};

    ScreenCanvas();

    void Draw(DrawList& list) const override;
};

/// Fades the widgets at and below its object together.
class CanvasGroup : public Component {
public:
    float alpha = 1;
};

} // namespace Halvesk
