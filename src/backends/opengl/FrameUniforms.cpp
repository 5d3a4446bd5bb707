#include "backends/opengl/FrameUniforms.h"

#include <glm/ext/matrix_transform.hpp>

namespace Halvesk {
namespace {

/// The shaders' clock starts again after this many seconds, before a float grows coarse.
constexpr double ClockPeriod = 3600;

Vector3 Linear(const Color& color) {
    return glm::pow(Vector3{color.r, color.g, color.b}, Vector3{2.2f});
}

/// The shadow map stays put in the world, so the edges of shadows never crawl as the head moves.
Matrix4 WorldToShadow(const AtmosphereSettings& air) {
    constexpr float DepthPerRadius = 2;
    const Vector3 reach = Vector3{1, 1, DepthPerRadius} * air.shadowRadius;
    return glm::scale(Matrix4{1}, 1.0f / reach) * WorldToLocal({air.shadowCenter, LookRotation(-air.toSun)});
}

} // namespace

FrameUniforms::FrameUniforms(const DrawList& list, const Eye& view, const Vector2& pixels, int shadowMapSide) {
    const AtmosphereSettings& air = list.atmosphere;
    nearPlane = list.lens.nearPlane;
    farPlane = list.lens.farPlane;
    worldToClip = view.WorldToClip(nearPlane, farPlane);
    // The sky wants directions only, which stay exact far from the origin if the eye's place is left out.
    Eye atOrigin = view;
    atOrigin.pose.position = {};
    clipToDirection = glm::inverse(atOrigin.WorldToClip(nearPlane, farPlane));
    eye = view.pose.position;
    pixelSize = 1.0f / pixels;
    time = static_cast<float>(std::fmod(Time::Precise(), ClockPeriod));

    worldToShadow = WorldToShadow(air);
    shadowTexel = 2 * air.shadowRadius / static_cast<float>(shadowMapSide);
    toSun = air.toSun;
    sunColor = Linear(air.sunColor) * air.sunIntensity;
    skyLight = Linear(air.skyLight) * air.exposure;
    groundLight = Linear(air.groundLight);

    zenithColor = Linear(air.zenithColor);
    horizonColor = Linear(air.horizonColor);
    cloudColor = Linear(air.cloudColor);
    cloudCover = air.cloudCover;
    skyExposure = air.exposure;
    fogStart = air.fogStart;
    fogDensity = air.fogDensity;

    keywords = static_cast<float>(list.shaderKeywords);
    lightCount = static_cast<float>(list.lamps.size());
    for (std::size_t i = 0; i < list.lamps.size(); ++i) {
        const Lamp& lamp = list.lamps[i];
        lightPlaces[i] = {lamp.position, lamp.range};
        lightColors[i] = {Linear(lamp.color) * lamp.intensity, 0};
    }
}

} // namespace Halvesk
