/*
 * Sets up the weather around the gate: a storm with thunder, a lightning bolt and a darkened sky,
 * and looping ambient sounds. The storm is built in every room, while the fair-day loop is added
 * only when the room has no rain. The storm's sky can't be made at once, because it is derived
 * from whatever atmosphere is current when the scenery has loaded. The helpers for the waterfall
 * and the fair day share one way of making a loop that pauses with the game.
 */
#include "content/models/MeshBuilder.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "environment/effects/FlickeringLights.h"
#include "environment/sound/MuteOnPause.h"
#include "environment/sound/OnEnableSoundPlayer.h"
#include "environment/weather/Thunders.h"
#include "foundation/rooms/RoomPropertiesController.h"
#include "foundation/scenes/EnviroLoader.h"
#include "platform/math/Random.h"
#include "platform/rendering/Atmosphere.h"
#include "platform/rendering/Light.h"
#include "platform/scene/Scene.h"

namespace Halvesk {
namespace {

constexpr float CloudHeight = 150;

// Walks downwards from a point, one rod per segment, and calls itself for side branches. The lean
// is drawn once for the whole branch, so it drifts one way while each joint still jitters. The
// trunk's 16 segments of 10 take it from 150 down to -10, so its foot ends below zero height.
void AddBoltBranch(const MeshBuilder& bolt, Vector3 from, float radius, int segments, RandomSource& random) {
    constexpr float Drop = 10;
    const float lean = random.Range(-4.0f, 4.0f);
    for (int i = 0; i < segments; ++i) {
        const Vector3 to = from + Vector3{lean + random.Range(-7.0f, 7.0f), -Drop, random.Range(-4.0f, 4.0f)};
        bolt.Rod(from, to, radius, Color::Hex(0xF2F0FF), 4);
        // The radius ends the recursion. A trunk of 0.8 forks after segments 2, 6, 10 and 14 into
        // branches of 0.36 with 16 / 3 = 5 segments; each of these forks once, at 2, into a twig
        // of 0.162 with a single segment, too thin to fork again.
        if (radius > 0.3f && i % 4 == 2) {
            AddBoltBranch(bolt, to, radius * 0.45f, segments / 3, random);
        }
        from = to;
    }
}

SharedMesh BoltMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& bolt) {
        // A fixed seed gives the same bolt in every run; the mesh is built once and shared.
        RandomSource random(5);
        AddBoltBranch(bolt, {0, CloudHeight, 0}, 0.8f, 16, random);
    });
    return mesh;
}

SceneObject& AddLightning(SceneObject& storm) {
    SceneObject& lightning = storm.AddChild("Lightning", {-50, 0, 190});
    lightning.SetActive(false);
    lightning.Add<MeshRenderer>(BoltMesh(), MakeMaterial({.shading = Shading::Unlit})).castsShadows = false;
    lightning.Add<SkyboxExposureSwitch>().thunderIntensity = 1.45f;

    auto& light = lightning.AddChild("Flash", {0, 40, 0}).Add<Light>();
    light.color = Color::Hex(0x2C3040);
    light.range = 320;
    light.Object().Add<RandomizeLight>();
    return lightning;
}

/// The same place under rain clouds.
AtmosphereSettings Overcast(AtmosphereSettings air) {
    // The share of each colour taken from the rain's palette; the remaining quarter keeps a trace
    // of the map's own sky. Fog that starts at 45 with density 0.0032 becomes 22.5 and 0.008.
    constexpr float Gloom = 0.75f;
    air.sunIntensity *= 0.4f;
    air.sunColor = Lerp(air.sunColor, Color::Hex(0xD8E0F0), Gloom);
    air.zenithColor = Lerp(air.zenithColor, Color::Hex(0x39424F), Gloom);
    air.horizonColor = Lerp(air.horizonColor, Color::Hex(0x6E7A86), Gloom);
    air.cloudColor = Lerp(air.cloudColor, Color::Hex(0x4A525E), Gloom);
    air.cloudCover = 0.95f;
    air.fogStart /= 2;
    air.fogDensity *= 2.5f;
    return air;
}

void AddStorm(SceneObject& weather) {
    SceneObject& storm = weather.AddChild("Storm");
    auto& thunders = storm.Add<Thunders>();
    thunders.minTimeOffset = 14;
    thunders.maxTimeOffset = 38;
    thunders.thunderClips = EnvironmentSounds::Thunders();
    thunders.lightingBoltParticle = AddLightning(storm);
    thunders.thunderSoundSource = storm.Add<AudioSource>(thunders.thunderClips[0], 0.55f);
    thunders.thunderSoundSource->spatialBlend = 0;
    storm.Add<MuteOnPause>();

    // The map brings its own sky when its scenery has loaded. In a dry room this object is inactive by then.
    auto& clouds = storm.Add<Atmosphere>();
    clouds.SetEnabled(false);
    EnviroLoader::OnEnviroLoad.Add(&clouds, [&clouds] {
        // The cast assigns only the settings part of the component. The current air is read before
        // this one is enabled, so that the gloom is worked out from the map's sky.
        static_cast<AtmosphereSettings&>(clouds) = Overcast(Atmosphere::Current());
        clouds.SetEnabled(true);
    });
}

AudioSource& AddAmbientLoop(SceneObject& parent, const AudioClipRef& clip, float volume, const Vector3& position = {}) {
    SceneObject& object = parent.AddChild(clip->Name(), position);
    auto& source = object.Add<AudioSource>(clip, volume);
    source.loop = true;
    source.playWhenEnabled = true;
    object.Add<OnGamePauseSoundPauser>();
    return source;
}

} // namespace

void AddWaterfallSound(SceneObject& parent, const Vector3& position) {
    AudioSource& source = AddAmbientLoop(parent, EnvironmentSounds::Waterfall(), 0.3f, position);
    source.maxDistance = 110;
    // Disabled here and handed to the delayer, so that the loop doesn't count as enabled from the
    // start.
    source.SetEnabled(false);
    source.Object().Add<WaterfallSoundDelayer>().waterfall = source;
}

void AddFairDaySounds(SceneObject& parent) {
    AddAmbientLoop(parent, EnvironmentSounds::FairDay(), 0.14f).spatialBlend = 0;
}

void AddWeather(Scene& scene, const Pose& gate) {
    SceneObject& weather = scene.Add("Weather", gate);
    AddStorm(weather);
    if (!RoomPropertiesController::IsRain()) {
        AddFairDaySounds(weather);
    }
}

} // namespace Halvesk
