/*
 * Moves content behind a window: each setter stores its value, with positions clamped to 0..1, and
 * PlaceContent then turns the shares into the content's local position.
 */
#include "platform/widgets/ScrollView.h"

#include <glm/common.hpp>

namespace Halvesk {

void ScrollView::SetContentSize(const Vector2& newSize) {
    contentSize = newSize;
    PlaceContent();
}

void ScrollView::SetVerticalPosition(float share) {
    position.y = Clamp01(share);
    PlaceContent();
}

void ScrollView::SetHorizontalPosition(float share) {
    position.x = Clamp01(share);
    PlaceContent();
}

bool ScrollView::Shows(const Vector3& point) const {
    const Vector3 local = Object().InverseTransformPoint(point);
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2;
}

void ScrollView::PlaceContent() {
    if (content) {
        // Content 300 high in a window of 100 hides 200: share 1 puts its top edge at y 50, share
        // 0 at y 250. Smaller content hides nothing.
        const Vector2 hidden = glm::max(contentSize - size, 0.0f);
        content->SetLocalPosition({isHorizontal ? hidden.x * (0.5f - position.x) : 0,
                                   size.y / 2 + (isVertical ? hidden.y * (1 - position.y) : 0), 0});
    }
}

} // namespace Halvesk
