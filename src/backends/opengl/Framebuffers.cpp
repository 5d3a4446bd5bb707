/*
 * Holds the targets that a frame is drawn into before it reaches the screen: a depth texture for
 * shadows, and a multisampled picture with plain copies. ViewBuffers draws into renderbuffers,
 * which shaders cannot read, and so Resolve copies depth or colour into textures when they are to
 * be shared. Begin must come before either share, as it allocates the storage.
 */
#include "backends/opengl/Framebuffers.h"

#include <algorithm>

namespace Halvesk {

ShadowMap::ShadowMap(int side) : side(side) {
    // Binding comes first because the calls below change whatever texture is bound to the active
    // unit.
    BindForReading();
    AllocateTexture(GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, side, side, GL_LINEAR);
    // Shaders then get the result of a depth comparison instead of the depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    // There is no colour attachment, and without these two calls some drivers would call the
    // framebuffer incomplete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, side, side);
    // glClear obeys the depth mask; with writes left off by earlier drawing, the old shadows would
    // stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

ViewBuffers::ViewBuffers(int wantedSamples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples = std::min(wantedSamples, most);
}

void ViewBuffers::Begin(int newWidth, int newHeight) {
    // The size starts as 0 by 0, so the first real size allocates. Resize leaves `plain` bound,
    // hence the binding after it.
    if (newWidth != width || newHeight != height) {
        width = newWidth;
        height = newHeight;
        Resize();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    glViewport(0, 0, width, height);
}

void ViewBuffers::ShareDepth() const {
    Resolve(GL_DEPTH_BUFFER_BIT);
    BindTexture(TextureUnit::SolidDepth, plainDepth);
    // Resolve leaves `plain` as the draw target; without this the rest of the scene would miss the
    // multisampled picture.
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
}

void ViewBuffers::SharePicture(bool isStretched) const {
    // Afterwards `plain` is still the draw target, so the caller must bind another before drawing
    // with this picture.
    Resolve(GL_COLOR_BUFFER_BIT);
    BindTexture(TextureUnit::Picture, plainColor);
    // Stretched, each pixel shows as a sharp block rather than a smear into the next.
    const GLint filter = isStretched ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void ViewBuffers::Resize() {
    const auto attachSampled = [this](GLenum attachment, GLuint buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, sampled);
    attachSampled(GL_COLOR_ATTACHMENT0, sampledColor, GL_RGBA8);
    attachSampled(GL_DEPTH_ATTACHMENT, sampledDepth, GL_DEPTH_COMPONENT24);

    glBindFramebuffer(GL_FRAMEBUFFER, plain);
    BindTexture(TextureUnit::Picture, plainColor);
    AllocateTexture(GL_RGBA8, GL_RGBA, width, height, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, plainColor, 0);
    BindTexture(TextureUnit::SolidDepth, plainDepth);
    // Must stay the same format as sampledDepth, or the depth could not be blitted.
    AllocateTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, width, height, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, plainDepth, 0);
}

void ViewBuffers::Resolve(GLbitfield what) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain);
    // Depth may be blitted with GL_NEAREST alone, and resolving samples needs rectangles of equal
    // size.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, what, GL_NEAREST);
}

} // namespace Halvesk
