/*
 * Gives one eye a swapchain and a single framebuffer through which its images are drawn. The
 * constructor picks the format and fixes the size; after that each frame calls Acquire, draws into
 * the target it returns and calls Release, in that order. The target stays the same from frame to
 * frame, and only the texture attached to its framebuffer changes.
 */
#include "backends/openxr/EyeSwapchain.h"

#include "backends/openxr/GlxBinding.h"
#include "platform/system/FatalError.h"

#include <algorithm>

namespace Halvesk {
namespace {

struct ImageFormat {
    std::int64_t code;
    /// A compositor takes every format but the sRGB ones to hold linear light.
    bool isLinear;
};

/// The best first.
constexpr ImageFormat ImageFormats[] = {{GL_SRGB8_ALPHA8, false}, {GL_SRGB8, false},   {GL_RGBA16F, true},
                                        {GL_RGBA16, true},        {GL_RGB10_A2, true}, {GL_RGBA8, true}};

// The order of ImageFormats decides, not the runtime's: if GL_RGBA8 and GL_SRGB8_ALPHA8 are both
// offered, the sRGB one is taken.
ImageFormat ChooseFormat(XrSession session) {
    const auto offered = Enumerate("list its image formats", std::int64_t{}, xrEnumerateSwapchainFormats, session);
    for (const ImageFormat& format : ImageFormats) {
        if (std::ranges::count(offered, format.code) > 0) {
            return format;
        }
    }
    throw FatalError("the OpenXR runtime offers no image format that the game can draw to");
}

} // namespace

EyeSwapchain::EyeSwapchain(XrSession session, const XrViewConfigurationView& view, bool isFoveated) {
    const ImageFormat format = ChooseFormat(session);
    // Must live until xrCreateSwapchain returns, as info only points to it. Without foveation next
    // is null and this goes unused.
    XrSwapchainCreateInfoFoveationFB foveated{.type = XR_TYPE_SWAPCHAIN_CREATE_INFO_FOVEATION_FB,
                                              .flags = XR_SWAPCHAIN_CREATE_FOVEATION_SCALED_BIN_BIT_FB};
    const XrSwapchainCreateInfo info{.type = XR_TYPE_SWAPCHAIN_CREATE_INFO,
                                     .next = isFoveated ? &foveated : nullptr,
                                     .usageFlags =
                                         XR_SWAPCHAIN_USAGE_COLOR_ATTACHMENT_BIT | XR_SWAPCHAIN_USAGE_TRANSFER_SRC_BIT,
                                     .format = format.code,
                                     .sampleCount = 1,
                                     .width = view.recommendedImageRectWidth,
                                     .height = view.recommendedImageRectHeight,
                                     .faceCount = 1,
                                     .arraySize = 1,
                                     .mipCount = 1};
    Check(xrCreateSwapchain(session, &info, swapchain.Receive()), "create the eyes' images");
    textures = GlxBinding::TexturesOf(swapchain);
    target = {framebuffer, static_cast<int>(info.width), static_cast<int>(info.height), format.isLinear};
}

RenderTarget EyeSwapchain::Acquire() {
    const XrSwapchainImageAcquireInfo acquire{XR_TYPE_SWAPCHAIN_IMAGE_ACQUIRE_INFO};
    std::uint32_t index = 0;
    Check(xrAcquireSwapchainImage(swapchain, &acquire, &index), "hand out an image");

    const XrSwapchainImageWaitInfo wait{.type = XR_TYPE_SWAPCHAIN_IMAGE_WAIT_INFO, .timeout = XR_INFINITE_DURATION};
    XrResult result = XR_TIMEOUT_EXPIRED;
    // XR_TIMEOUT_EXPIRED counts as a success code in OpenXR, so it is tested for by name: the
    // image may not be drawn to until the wait has truly ended. Any other result leaves the loop
    // for Check.
    while (result == XR_TIMEOUT_EXPIRED) {
        result = xrWaitSwapchainImage(swapchain, &wait);
    }
    Check(result, "hand out an image");

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The runtime chooses the index, so the attachment is renewed each time.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures.at(index), 0);
    return target;
}

XrSwapchainSubImage EyeSwapchain::Release() {
    const XrSwapchainImageReleaseInfo release{XR_TYPE_SWAPCHAIN_IMAGE_RELEASE_INFO};
    Check(xrReleaseSwapchainImage(swapchain, &release), "take an image back");
    // The offset is left at zero, so the rectangle covers the whole image.
    return {.swapchain = swapchain, .imageRect = {.extent = {target.width, target.height}}};
}

} // namespace Halvesk
