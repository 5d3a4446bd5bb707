#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"

namespace Halvesk {

/// The sky, the sun and the air of a place. The defaults are a fair afternoon.
struct AtmosphereSettings {
    /// The direction in which the sun stands.
    Vector3 toSun{-0.45f, 0.7f, -0.55f};
    Color sunColor = Color::Hex(0xFFF0D6);
    float sunIntensity = 0.95f;
    /// What lights the shade from above and from below.
    Color skyLight = Color::Hex(0x9FB0CC);
    Color groundLight = Color::Hex(0x8A806E);

    Color zenithColor = Color::Hex(0x4A8AD8);
    /// Also the colour of the fog.
    Color horizonColor = Color::Hex(0xC6DCEA);
    Color cloudColor = Colors::White;
    /// From 0, clear, to 1, overcast.
    float cloudCover = 0.45f;
    /// Multiplies the brightness of the sky and the fog.
    float exposure = 1;

    float fogStart = 40;
    /// Past its start, the fog hides about two thirds of what lies 1 / density away.
    float fogDensity = 0.002f;

    /// The ball within which things cast and take shadows. A smaller one gives sharper shadows.
    Vector3 shadowCenter{};
    float shadowRadius = 60;
};

/// Gives a scene its atmosphere while it is enabled.
class Atmosphere : public Component, public AtmosphereSettings {
public:
    explicit Atmosphere(const AtmosphereSettings& settings = {}) : AtmosphereSettings(settings) {}

    /// Those of the last atmosphere to be enabled, or the defaults.
    static AtmosphereSettings& Current();

private:
    void Enabled() override;
    void Disabled() override;
};

} // namespace Halvesk
