#pragma once

#include "backends/opengl/SceneRenderer.h"

namespace Halvesk {

/// Draws into memory through a context of its own, with no window or display. Throws a FatalError if the system has
/// no OpenGL 3.3.
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(int width = 1280, int height = 720);
    ~OffscreenRenderer();

    /// What the main camera sees.
    Bitmap Render();
    /// The view from one point at another.
    Bitmap Render(const Vector3& from, const Vector3& at);
    Bitmap Render(const Eye& eye, const Lens& lens = {});

    /// What was last drawn, for its counts.
    const DrawList& LastList() const;

private:
    struct Device;

    Bitmap ReadPicture() const;

    std::unique_ptr<Device> device;
    RenderTarget target;
};

} // namespace Halvesk
