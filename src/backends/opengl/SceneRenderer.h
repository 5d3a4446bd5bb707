#pragma once

#include "backends/opengl/GpuUploads.h"
#include "platform/rendering/DrawList.h"

#include <memory>

namespace Halvesk {

/// A framebuffer of the current context; 0 is the window's. It needs no depth and no multisampling. It receives
/// sRGB values as they are, so an sRGB image of a headset and a plain window both show the right colours.
struct RenderTarget {
    unsigned framebuffer = 0;
    int width = 0;
    int height = 0;
    /// Receives linear light instead, for a headset that has no sRGB images.
    bool isLinear = false;
};

struct EyeTarget {
    Eye eye;
    RenderTarget target;
};

/// Draws the loaded scenes with OpenGL 3.3 core. Its context must be current whenever it is made, used or destroyed.
class SceneRenderer {
public:
    /// A frame sends a share of the large meshes that come into view, which appear when they have arrived whole;
    /// without `spreadsUploads` every frame has all that it draws, as a single picture must.
    explicit SceneRenderer(bool spreadsUploads = true);
    ~SceneRenderer();

    /// One view, or a headset's two, which share their draw list and their shadows.
    void Draw(std::span<const EyeTarget> views, const Lens& lens);
    /// What the main camera sees, for a monitor.
    void DrawMainCamera(const RenderTarget& target);

    /// Whether the current context draws on the processor, which has no graphics card to do it.
    static bool IsDrawnInSoftware();

    /// What was last drawn, for its counts.
    const DrawList& LastList() const { return list; }
    const GpuUploads& LastUploads() const;

private:
    class Passes;

    bool spreadsUploads;
    std::unique_ptr<Passes> passes;
    std::vector<Eye> eyes;
    DrawList list;
};

} // namespace Halvesk
