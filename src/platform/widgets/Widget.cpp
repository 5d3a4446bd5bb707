/*
 * Adds a canvas at the start where GetInParents finds none.
 */
#include "platform/widgets/Widget.h"

#include "platform/widgets/Canvas.h"

namespace Halvesk {

void Widget::Start() {
    if (!Object().GetInParents<Canvas>()) {
        Object().Add<Canvas>();
    }
}

} // namespace Halvesk
