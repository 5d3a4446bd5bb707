#pragma once

/// The GLSL of every pass. Light is summed in linear space; each shader writes display (sRGB) values, so blending and
/// multisampling happen on what the eye sees and the finished picture needs no conversion.
namespace Halvesk::Shaders {

/// Goes in front of every shader: the `Frame` uniform block and the air that all passes share.
extern const char* const Prelude;

extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const ShadowVertex;
extern const char* const ShadowFragment;

/// Particles, trails, lines, images and text.
extern const char* const QuadVertex;
extern const char* const QuadFragment;

/// One triangle that covers the view, on the far plane.
extern const char* const ScreenVertex;
extern const char* const SkyFragment;
extern const char* const FinishFragment;

} // namespace Halvesk::Shaders
