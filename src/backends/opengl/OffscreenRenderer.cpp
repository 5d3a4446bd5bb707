/*
 * Draws the scene without a window and returns it as a bitmap. Making the renderer creates a
 * surfaceless EGL context, makes it current and attaches a colour renderbuffer to a framebuffer.
 * Each Render then draws into that framebuffer through the scene renderer and reads the pixels
 * back before it returns.
 */
#include "backends/opengl/OffscreenRenderer.h"

#include "backends/opengl/GlObjects.h"
#include "platform/system/FatalError.h"

#define EGL_NO_X11
#include <epoxy/egl.h>

namespace Halvesk {
namespace {

/// Vertical, in degrees.
constexpr float FreeViewField = 60;

/// Current from its making to its end.
class SurfacelessContext {
public:
    SurfacelessContext() {
        constexpr std::array<EGLint, 7> CoreProfile{
            EGL_CONTEXT_MAJOR_VERSION,           3,       EGL_CONTEXT_MINOR_VERSION, 3, EGL_CONTEXT_OPENGL_PROFILE_MASK,
            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
        // The extension is looked for before any display exists, and the call below is made only
        // if it is there, since epoxy aborts on a function it cannot resolve. Otherwise the
        // display stays empty and the failure ends in the exception below.
        if (epoxy_has_egl() && epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
            display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        }
        if (display && eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_API)) {
            context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, CoreProfile.data());
        }
        if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) {
            throw FatalError("No OpenGL 3.3 context can be made without a window: install libegl-mesa0");
        }
    }

    SurfacelessContext(const SurfacelessContext&) = delete;
    SurfacelessContext& operator=(const SurfacelessContext&) = delete;

    ~SurfacelessContext() {
        // Released first, because a context that is still current is only marked for deletion.
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display, context);
    }

private:
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

} // namespace

// The order of the members matters: the context is made first, so it is current when the others
// create their OpenGL objects, and destroyed last, after they have deleted them.
struct OffscreenRenderer::Device {
    SurfacelessContext context;
    GlRenderbuffer color;
    GlFramebuffer framebuffer;
    SceneRenderer renderer{false};
};

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : device(std::make_unique<Device>()), target{device->framebuffer, width, height} {
    // The format of a headset's images.
    glBindRenderbuffer(GL_RENDERBUFFER, device->color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_SRGB8_ALPHA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, device->framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, device->color);
}

// Defined here, where Device is complete, as the unique_ptr needs to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

Bitmap OffscreenRenderer::Render() {
    device->renderer.DrawMainCamera(target);
    return ReadPicture();
}

Bitmap OffscreenRenderer::Render(const Vector3& from, const Vector3& at) {
    const float aspect = static_cast<float>(target.width) / static_cast<float>(target.height);
    return Render(Eye::Centered({from, LookRotation(at - from)}, FreeViewField, aspect));
}

Bitmap OffscreenRenderer::Render(const Eye& eye, const Lens& lens) {
    device->renderer.Draw(std::array{EyeTarget{eye, target}}, lens);
    return ReadPicture();
}

const DrawList& OffscreenRenderer::LastList() const {
    return device->renderer.LastList();
}

Bitmap OffscreenRenderer::ReadPicture() const {
    Bitmap picture{target.width, target.height};
    picture.pixels.resize(static_cast<std::size_t>(target.width) * target.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    for (int row = 0; row < target.height; ++row) {
        // OpenGL counts rows from the bottom and the bitmap from the top: at a height of 720, row
        // 0 is read from 719.
        glReadPixels(0, target.height - 1 - row, target.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &picture.pixels[static_cast<std::size_t>(row) * target.width]);
    }
    return picture;
}

} // namespace Halvesk
