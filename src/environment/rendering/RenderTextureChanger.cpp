#include "environment/rendering/RenderTextureChanger.h"

#include "platform/rendering/Camera.h"
#include "platform/rendering/RenderScale.h"

namespace Halvesk {

void RenderTextureChanger::ChangeRenderScale() {
    // The view is let go while its pictures change size, and taken up again at the new one.
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
        camera->SetEnabled(false);
    }
    RenderScale::Set(isTextureChanged ? RenderScale::Full : RenderScale::Least);
    if (camera) {
        camera->SetEnabled(true);
    }
    isTextureChanged = !isTextureChanged;
}

} // namespace Halvesk
