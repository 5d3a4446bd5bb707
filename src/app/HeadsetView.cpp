/*
 * Carries an eye from the play area into the world: its offset from an anchor pose is scaled from
 * metres to world units and applied to the camera's pose.
 */
#include "app/HeadsetView.h"

#include "platform/input/Input.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/Eye.h"

#include <utility>

namespace Halvesk {

Pose HeadsetView::InWorld(const Pose& eye, const Pose& head, const Ref<Camera>& camera) {
    const bool isNewCamera = std::exchange(lastCamera, camera) != camera;
    if (!camera) {
        return eye;
    }
    if (camera->followsHead) {
        anchor = head;
    } else if (isNewCamera) {
        // Heading alone, so a head tilted at the switch does not tilt the world.
        anchor = {head.position, LookRotation(Flat(head.Forward()))};
    }
    const Pose offset = RelativeTo(anchor, eye);
    return camera->Object().WorldPose() * Pose{offset.position * UnitsPerMetre, offset.rotation};
}

} // namespace Halvesk
