/*
 * Connects OpenXR to the OpenGL context that is current through GLX. CreateSession first checks
 * the OpenGL version, then describes the context, then opens the session with that description;
 * TexturesOf yields the texture names behind a swapchain. Both need the GLX flavour of OpenXR's
 * platform header, which the two defines above its include select.
 */
#include "backends/openxr/GlxBinding.h"

#include "platform/system/FatalError.h"

#include <fmt/core.h>

#include <epoxy/glx.h>
#define XR_USE_PLATFORM_XLIB
#define XR_USE_GRAPHICS_API_OPENGL
#include <openxr/openxr_platform.h>

namespace Halvesk::GlxBinding {
namespace {

// OpenXR demands this query before a session is created. The function belongs to an extension, so
// its address has to be fetched at run time.
void RequireOpenGlVersion(const OpenXrSystem& system) {
    constexpr std::string_view task = "tell which OpenGL it needs";
    PFN_xrVoidFunction function = nullptr;
    Check(xrGetInstanceProcAddr(system.Instance(), "xrGetOpenGLGraphicsRequirementsKHR", &function), task);
    const auto getRequirements = reinterpret_cast<PFN_xrGetOpenGLGraphicsRequirementsKHR>(function);
    XrGraphicsRequirementsOpenGLKHR needs{XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_KHR};
    Check(getRequirements(system.Instance(), system.Id(), &needs), task);

    const int major = XR_VERSION_MAJOR(needs.minApiVersionSupported);
    const int minor = XR_VERSION_MINOR(needs.minApiVersionSupported);
    // epoxy_gl_version gives ten times the major version plus the minor, so 4.3 compares as 43.
    if (epoxy_gl_version() < major * 10 + minor) {
        throw FatalError(fmt::format("the OpenXR runtime needs OpenGL {}.{}", major, minor));
    }
}

XrGraphicsBindingOpenGLXlibKHR DescribeCurrentContext() {
    XrGraphicsBindingOpenGLXlibKHR binding{XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR};
    binding.glxContext = glXGetCurrentContext();
    if (!binding.glxContext) {
        throw FatalError("a headset needs OpenGL through GLX");
    }
    binding.xDisplay = glXGetCurrentDisplay();
    binding.glxDrawable = glXGetCurrentDrawable();

    int screen = 0;
    int configId = 0;
    glXQueryContext(binding.xDisplay, binding.glxContext, GLX_SCREEN, &screen);
    glXQueryContext(binding.xDisplay, binding.glxContext, GLX_FBCONFIG_ID, &configId);
    // The context tells only the number of its configuration. Asking for that exact number gives
    // the handle that the binding needs.
    const int wanted[] = {GLX_FBCONFIG_ID, configId, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(binding.xDisplay, screen, wanted, &count);
    if (!configs) {
        throw FatalError("GLX does not know the window's configuration");
    }
    binding.glxFBConfig = configs[0];
    // Frees the array alone; the handle copied out of it stays valid.
    XFree(configs);

    int visualId = 0;
    glXGetFBConfigAttrib(binding.xDisplay, binding.glxFBConfig, GLX_VISUAL_ID, &visualId);
    binding.visualid = static_cast<std::uint32_t>(visualId);
    return binding;
}

} // namespace

XrSession CreateSession(const OpenXrSystem& system) {
    RequireOpenGlVersion(system);
    const XrGraphicsBindingOpenGLXlibKHR binding = DescribeCurrentContext();
    const XrSessionCreateInfo info{.type = XR_TYPE_SESSION_CREATE_INFO, .next = &binding, .systemId = system.Id()};
    XrSession session = XR_NULL_HANDLE;
    Check(xrCreateSession(system.Instance(), &info, &session), "open a session");
    // The handle comes back bare, so destroying the session is up to the caller.
    return session;
}

std::vector<unsigned> TexturesOf(XrSwapchain swapchain) {
    using Image = XrSwapchainImageOpenGLKHR;
    const auto listImages = [swapchain](std::uint32_t capacity, std::uint32_t* count, Image* images) {
        return xrEnumerateSwapchainImages(swapchain, capacity, count,
                                          reinterpret_cast<XrSwapchainImageBaseHeader*>(images));
    };
    std::vector<unsigned> textures;
    // The type is set in the sample image because the runtime expects it to be filled in before it
    // writes to an element. The textures belong to the swapchain and must not be deleted.
    for (const Image& image : Enumerate("list its images", Image{XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR}, listImages)) {
        textures.push_back(image.image);
    }
    return textures;
}

} // namespace Halvesk::GlxBinding
