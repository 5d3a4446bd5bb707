#include "environment/rendering/CameraSwitches.h"

#include "platform/rendering/Camera.h"
#include "platform/rendering/ShaderKeywords.h"
#include "platform/scene/SceneObject.h"

namespace Halvesk {

void Test::Awake() {
    camera = Get<Camera>();
    camera->OnPreRender.Add(this, [] { ShaderKeywords::Enable(ShaderKeywords::DistortOff); });
    camera->OnPostRender.Add(this, [] { ShaderKeywords::Disable(ShaderKeywords::DistortOff); });
}

void Test::Destroyed() {
    // Never left on for the other cameras, should this one go between its two hooks.
    ShaderKeywords::Disable(ShaderKeywords::DistortOff);
}

void DepthTexture::Start() {
    Get<Camera>()->rendersDepthTexture = true;
}

} // namespace Halvesk
