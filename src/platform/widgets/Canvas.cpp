/*
 * Draws a tree of widgets as one batch of quads for each outermost canvas. Draw begins the batch
 * and DrawTree walks down the objects, handing the faded alpha and the scroll window to the
 * children by value, so that siblings don't affect each other. A nested canvas draws nothing
 * itself, and a ScreenCanvas first places its object in front of the eye.
 */
#include "platform/widgets/Canvas.h"

#include "platform/rendering/DrawList.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetPainter.h"

namespace Halvesk {
namespace {

bool IsInView(const DrawList& list, const Widget& widget) {
    // Text may run well over its rectangle.
    constexpr float Overrun = 4;
    // The larger scale counts: a 3 by 4 widget at scale 2 is tested with a reach of 5 * 2 * 4 =
    // 40.
    const Vector3 scale = glm::abs(widget.Object().Scale());
    return list.Sees(widget.Object().Position(), Length(widget.size) * std::max(scale.x, scale.y) * Overrun);
}

} // namespace

void Canvas::Enabled() {
    Drawable::Enabled();
    outer = Object().Parent() ? Object().Parent()->GetInParents<Canvas>() : nullptr;
}

bool Canvas::IsNested() const {
    // The outer canvas is looked up only on enabling, so whether the object still lies within it
    // is tested anew.
    return outer && !isOnTop && drawOrder == 0 && Object().IsWithin(outer->Object());
}

void Canvas::Draw(DrawList& list) const {
    if (!IsNested()) {
        list.BeginQuads(Object().Position(), drawOrder, isOnTop);
        DrawTree(list, Object(), 1, nullptr);
    }
}

void Canvas::DrawTree(DrawList& list, const SceneObject& object, float alpha, const ScrollView* window) const {
    for (const auto& component : object.Components()) {
        const auto* canvas = ComponentCast<const Canvas>(*component);
        // A canvas that draws for itself, or is disabled, ends the walk for its whole subtree.
        if (canvas && canvas != this && !(canvas->IsEnabled() && canvas->IsNested())) {
            return;
        }
        if (const auto* group = ComponentCast<const CanvasGroup>(*component); group && group->IsEnabled()) {
            // Groups multiply: 0.5 within 0.5 leaves 0.25. This loop runs to its end before any
            // painting, so a group counts even when it comes after the widget.
            alpha *= Clamp01(group->alpha);
        }
    }
    if (alpha <= 0) {
        return;
    }

    const ScrollView* innerWindow = window;
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) {
            continue;
        }
        if (const auto* widget = ComponentCast<const Widget>(*component)) {
            if (widget->color.a > 0 && IsInView(list, *widget)) {
                WidgetPainter painter(list, object, alpha, window);
                widget->Paint(painter);
            }
        } else if (const auto* view = ComponentCast<const ScrollView>(*component)) {
            // The window applies to the children only; widgets on the view's own object keep the
            // outer one.
            innerWindow = view;
        }
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) {
            DrawTree(list, *child, alpha, innerWindow);
        }
    }
}

ScreenCanvas::ScreenCanvas() {
    isOnTop = true;
    drawOrder = std::numeric_limits<int>::max();
}

void ScreenCanvas::Draw(DrawList& list) const {
    if (list.Eyes().size() == 1) {
        const Eye& eye = list.Eyes().front();
        const Vector3 origin{Lerp(eye.left, eye.right, anchor.x), Lerp(eye.bottom, eye.top, anchor.y), 1};
        Object().SetPose(eye.pose * Pose{origin});
        // At distance 1 the picture is top - bottom high, so edges at 0.6 and -0.6 make one unit
        // 1.2 / 720.
        Object().SetLocalScale((eye.top - eye.bottom) / Height);
        Canvas::Draw(list);
    }
}

} // namespace Halvesk
