/*
 * Two routines wait, then set a mode and a timer, and Update moves the emission rate until the
 * timer nears its end. Each routine clears the other's mode, so only one runs at a time.
 */
#include "archery/looks/Fire.h"

#include "platform/rendering/ParticleSystem.h"
#include "platform/system/Log.h"
#include "platform/system/Strings.h"

namespace Halvesk {
namespace {

constexpr float startDelay = 1;
constexpr float stopDelay = 2;
constexpr float nearlyFull = 0.99f;
constexpr float nearlyOut = 0.01f;

} // namespace

Routine Fire::FireStart() {
    co_await Seconds(startDelay);
    timer = 0;
    Swell = true;
    Down = false;
}

Routine Fire::FireStop() {
    co_await Seconds(stopDelay);
    timer = 1;
    Swell = false;
    Down = true;
}

void Fire::Update() {
    if (Swell) {
        timer += Time::Delta() * SwellMultiplier;
        // The rate falls as the timer rises: at 0.25 it is 62 * 0.75 = 46.5.
        fire->rate = maxEmissionRate * (1 - Clamp01(timer));
        Log::Info("EmissionRate: {}", ToText(fire->rate));
        if (timer >= nearlyFull) {
            Swell = false;
            timer = 1;
        }
    }
    if (Down) {
        timer -= Time::Delta() * SwellMultiplier;
        // Starts from the last rate, not the maximum, so the flame dies down from the strength it
        // had.
        fire->rate = curve.At(fire->rate * Clamp01(timer));
        if (timer <= nearlyOut) {
            Down = false;
            timer = 0;
        }
    }
}

} // namespace Halvesk
