/*
 * Places a window along the camera's line of sight: from eyes at (0, 1.7, 0) looking along (0, 0,
 * 1), a distance of 5.4 gives (0, 1.7, 5.4).
 */
#include "ui/windows/ViewCentredWindow.h"

#include "platform/math/Quaternion.h"
#include "platform/rendering/Camera.h"

namespace Halvesk {

void ViewCentredWindow::StandInView(SceneObject& window, float distance) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const SceneObject& eyes = camera->Object();
    const Vector3 look = eyes.Forward();
    window.SetPose({eyes.Position() + look * distance, LookRotation(look)});
}

void ViewCentredWindow::Enabled() {
    StandInView(Object(), distance);
}

} // namespace Halvesk
