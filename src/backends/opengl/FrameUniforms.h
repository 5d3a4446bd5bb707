#pragma once

#include "platform/rendering/DrawList.h"

namespace Halvesk {

/// What every shader knows about the view, laid out as the `Frame` block of the shaders' prelude. Colours are linear.
struct FrameUniforms {
    FrameUniforms(const DrawList& list, const Eye& view, const Vector2& pixels, int shadowMapSide);

    Matrix4 worldToClip;
    Matrix4 clipToDirection;
    Matrix4 worldToShadow;
    Vector3 eye;
    float time;
    Vector3 toSun;
    float shadowTexel;
    Vector3 sunColor;
    float skyExposure;
    Vector3 skyLight;
    float cloudCover;
    Vector3 groundLight;
    float fogStart;
    Vector3 zenithColor;
    float fogDensity;
    Vector3 horizonColor;
    float nearPlane;
    Vector3 cloudColor;
    float farPlane;
    Vector2 pixelSize;
    float lightCount;
    /// The shader switches, as a whole number whose bits are ShaderKeywords::ShaderBits.
    float keywords = 0;
    std::array<Vector4, DrawList::MaxLamps> lightPlaces{};
    std::array<Vector4, DrawList::MaxLamps> lightColors{};
};

} // namespace Halvesk
