#pragma once

#include "backends/openxr/OpenXrSystem.h"

/// What ties OpenXR to OpenGL on X11, kept apart because it needs Xlib's headers.
namespace Halvesk::GlxBinding {

/// A session that draws with the current context. The caller owns it.
XrSession CreateSession(const OpenXrSystem& system);
/// The names of a swapchain's textures.
std::vector<unsigned> TexturesOf(XrSwapchain swapchain);

} // namespace Halvesk::GlxBinding
