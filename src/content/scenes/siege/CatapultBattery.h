#pragma once

#include "content/scenes/WaveMapLayout.h"
#include "platform/scene/Scene.h"

namespace Halvesk {

class SpecialSoundEffects;

/// The catapults of a battery on their bastions beside its platform, a lever for each at the platform's edge, and the
/// war horn that fires them all, on its rack at the back of the platform.
void AddCatapultBattery(Scene& scene, const CatapultBatteryLayout& battery, const PlatformLayout& platform,
                        SpecialSoundEffects& sounds);

} // namespace Halvesk
