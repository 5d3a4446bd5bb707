/*
 * Hangs rain under the player, so that it goes where the player goes, and leaves it switched off.
 * AddRain builds a heavy and a light fall of drops, notes which one the quality calls for, adds a
 * looping sound and returns the controller. Drops and sound share one parent, so they go on and
 * off together.
 */
#include "content/templates/environment/Rain.h"

#include "content/models/ParticlePresets.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "environment/sound/MuteOnPause.h"
#include "environment/sound/OnEnableSoundPlayer.h"
#include "environment/weather/RainController.h"
#include "foundation/game/Quality.h"

namespace Halvesk {
namespace {

SceneObject& AddDrops(SceneObject& rain, std::string name, float rate) {
    constexpr float FallTime = 0.9f;
    // No more than rate times lifetime drops are in the air at once, which sets the cap: 1800 a
    // second for 0.9 seconds need 1620, and 600 need 540.
    const ParticleSettings drops{.rate = rate,
                                 .maxParticles = CeilToInt(rate * FallTime),
                                 .box = {32, 4, 32},
                                 .direction = Axis::Down,
                                 .cone = 1,
                                 .speed = {30, 36},
                                 .minDrift = {2, 0, 0},
                                 .maxDrift = {3, 0, 1},
                                 .lifetime = FallTime,
                                 .size = {0.03f, 0.055f},
                                 .color = Color::Hex(0xD0DCEA, 0.5f),
                                 .colorOverLife = Colors::White,
                                 .stretch = 0.035f};
    return AddParticles(rain, std::move(name), drops, {-1, 18, 0}).Object();
}

} // namespace

RainController& AddRain(SceneObject& player) {
    SceneObject& rain = player.AddChild("Rain");
    // Off before the components go on, so that the sound player is not enabled before it has its
    // source.
    rain.SetActive(false);

    auto& switcher = rain.Add<RainSwitcher>();
    switcher.FirstRain = AddDrops(rain, "Downpour", 1800);
    switcher.SecondRain = AddDrops(rain, "Drizzle", 600);
    switcher.secondRain = IsMobileQuality();

    auto& patter = rain.Add<AudioSource>(EnvironmentSounds::Rain(), 0.16f);
    patter.spatialBlend = 0;
    patter.loop = true;
    rain.Add<OnEnableSoundPlayer>().audioSource = patter;
    rain.Add<MuteOnPause>();
    return rain.Add<RainController>();
}

} // namespace Halvesk
