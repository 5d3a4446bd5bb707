#include "ui/windows/ViewCentredWindow.h"

#include "platform/math/Quaternion.h"
#include "platform/rendering/Camera.h"

namespace Halvesk {

void ViewCentredWindow::Enabled() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const SceneObject& eyes = camera->Object();
    const Vector3 look = eyes.Forward();
    Object().SetPose({eyes.Position() + look * distance, LookRotation(look)});
}

} // namespace Halvesk
