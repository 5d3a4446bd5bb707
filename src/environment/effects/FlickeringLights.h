#pragma once

#include "platform/scene/Component.h"

namespace Halvesk {

class Light;

/// Lets the light on its object drift about its place, its intensity drifting along.
class LightLerp : public Component {
public:
    float lerpRadius = 0.1f;
    float lerpSpeed = 0.5f;
    float changingLightValue = 0.1f;
    /// The intensity from which the present leg starts.
    float minimumLight = 0;

private:
    void Start() override;
    void Update() override;
    void DrawTarget();

    Ref<Light> light;
    float timer = 0;
    float maximumLight = 0;
    float startIntensity = 0;
    /// The ends of the present leg.
    Vector3 minimum{};
    Vector3 maximum{};
    Vector3 startPositions{};
};

/// Gives the light on its object another dazzling intensity in every frame.
class RandomizeLight : public Component {
private:
    void Update() override;
};

/// Gives a light another intensity every `delay` seconds.
class SoftFlicker : public Component {
public:
    float minIntensity = 0.25f;
    float maxIntensity = 0.5f;
    Ref<Light> flickerLight;
    float delay = 0;

private:
    void Start() override { StartRoutine(Flicker()); }
    Routine Flicker();
};

} // namespace Halvesk
