#pragma once

#include "backends/opengl/GlObjects.h"
#include "backends/opengl/SceneRenderer.h"
#include "backends/openxr/OpenXrCalls.h"

namespace Halvesk {

/// The images that one eye is drawn into in turn, at the size that the runtime recommends.
class EyeSwapchain {
public:
    /// A foveated one can be told to draw its rims in less detail.
    EyeSwapchain(XrSession session, const XrViewConfigurationView& view, bool isFoveated);

    operator XrSwapchain() const { return swapchain; }

    /// Waits for the next image. Release must follow.
    RenderTarget Acquire();
    /// Returns what to tell the compositor about the image.
    XrSwapchainSubImage Release();

private:
    Owned<XrSwapchain, xrDestroySwapchain> swapchain;
    std::vector<unsigned> textures;
    GlFramebuffer framebuffer;
    RenderTarget target;
};

} // namespace Halvesk
