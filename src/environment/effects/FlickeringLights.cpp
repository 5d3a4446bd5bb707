/*
 * Varies lights over time: one drifts smoothly between random targets, while two others jump to
 * random intensities, each frame or after a delay. The drifting light moves in legs, and the end
 * of one leg becomes the start of the next, so it never jumps.
 */
#include "environment/effects/FlickeringLights.h"

#include "environment/sound/GenericPlaySoundController.h"
#include "platform/rendering/Light.h"

namespace Halvesk {

void LightLerp::Start() {
    light = Get<Light>();
    startPositions = minimum = Object().Position();
    startIntensity = light->intensity;
    DrawTarget();
}

void LightLerp::DrawTarget() {
    // Measured from the starting place, not the present one, so the drift cannot wander off.
    maximum = startPositions;
    maximum.x += AmbientRandom.Range(-lerpRadius, lerpRadius);
    maximum.z += AmbientRandom.Range(-lerpRadius, lerpRadius);
    maximumLight = startIntensity + AmbientRandom.Range(-changingLightValue, changingLightValue);
}

void LightLerp::Update() {
    Object().SetPosition(Lerp(minimum, maximum, timer));
    light->intensity = Lerp(minimumLight, maximumLight, timer);

    const float leg = Distance(minimum, maximum);
    // A leg of 0.05 at speed 0.5 lasts 0.1 seconds. A leg of no length ends at once instead of
    // dividing by zero.
    timer = leg > 0 ? timer + lerpSpeed * Time::Delta() / leg : Infinity;
    if (timer > 1) {
        minimum = maximum;
        minimumLight = maximumLight;
        DrawTarget();
        timer = 0;
    }
}

void RandomizeLight::Update() {
    Get<Light>()->intensity = AmbientRandom.Range(4.5f, 5.5f);
}

Routine SoftFlicker::Flicker() {
    while (true) {
        flickerLight->intensity = AmbientRandom.Range(minIntensity, maxIntensity);
        co_await Seconds(delay);
    }
}

} // namespace Halvesk
