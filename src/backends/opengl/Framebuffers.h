#pragma once

#include "backends/opengl/GlObjects.h"

namespace Halvesk {

/// The depth of the scene as the sun sees it.
class ShadowMap {
public:
    explicit ShadowMap(int side);

    int Side() const { return side; }
    /// Binds and clears it for drawing.
    void Begin() const;
    void BindForReading() const { BindTexture(TextureUnit::Shadows, depth); }

private:
    int side;
    GlTexture depth;
    GlFramebuffer framebuffer;
};

/// The multisampled picture that a view is drawn into, and plain copies of it that shaders can read.
class ViewBuffers {
public:
    explicit ViewBuffers(int wantedSamples);

    /// Binds it for drawing at that size.
    void Begin(int newWidth, int newHeight);
    /// Lets shaders read the depth drawn so far; drawing then goes on.
    void ShareDepth() const;
    /// Lets shaders read the finished picture, to be stretched over a larger target or not.
    void SharePicture(bool isStretched = false) const;

private:
    void Resize();
    void Resolve(GLbitfield what) const;

    int samples;
    int width = 0;
    int height = 0;
    GlRenderbuffer sampledColor;
    GlRenderbuffer sampledDepth;
    GlFramebuffer sampled;
    GlTexture plainColor;
    GlTexture plainDepth;
    GlFramebuffer plain;
};

} // namespace Halvesk
