/*
 * Each frame puts the mark on its bow and scales it by distance, so its apparent size holds.
 */
#include "ui/indicators/TargetAlertMark.h"

#include "platform/rendering/Camera.h"

#include <algorithm>

namespace Halvesk {

void TargetAlertMark::LateUpdate() {
    if (!bow) {
        return;
    }
    Object().SetPosition(bow->Position());
    const Ref<Camera> eye = Camera::Main();
    const float distance = eye ? Distance(eye->Object().Position(), bow->Position()) : 0;
    // At distance 60 the scale is 60 / 20 = 3. At 10, or with no camera, it is 1.
    Object().SetLocalScale(std::max(1.0f, distance / FullSizeDistance));
}

} // namespace Halvesk
