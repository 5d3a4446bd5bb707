/*
 * Builds what is seen and heard when a gate is blown up, and hands it to a
 * GateExplosionController. AddBurningTown makes two ruins at the gate's pose, a rich one and a
 * sparser one for mobile, both inactive until something switches them on. Each ruin holds a blast,
 * a fire in the gateway and fires on the roofs; the rich one adds embers, more lights and flying
 * timbers.
 */
#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "environment/effects/FlickeringLights.h"
#include "environment/effects/GateExplosionController.h"
#include "environment/effects/OnEnableParticlePlayer.h"
#include "environment/effects/Particle_Controller.h"
#include "environment/sound/ImpactSounds.h"
#include "foundation/layers/LayerType.h"
#include "foundation/objects/Destroyer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/Light.h"
#include "platform/scene/Scene.h"

namespace Halvesk {
namespace {

constexpr Vector3 TimberSize{0.5f, 3.2f, 0.3f};
constexpr int TimberCount = 9;
/// In seconds; by then it has burnt away.
constexpr float ShortestTimberLife = 20;
// In the gate's own space, which the ruins share because they are added to the town without an
// offset.
constexpr Vector3 GatewayMiddle{0, 4, 0};

SharedMesh TimberMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& timber) {
        timber.BevelledBox({}, TimberSize, 0.05f, Palette::DarkWood);
        timber.Box({0, 0.8f, 0}, {0.54f, 0.2f, 0.34f}, Palette::DarkIron);
        timber.Cone({0, TimberSize.y / 2, 0}, {0.15f, 2.1f, 0}, 0.17f, Paint(Palette::Fire).Glowing(), 4);
    });
    return mesh;
}

// Here `blast` is the whole ruin, not the object that AddBlast makes, so the timbers do not go
// when that one is destroyed.
void AddFlyingTimbers(SceneObject& blast) {
    // The fixed seed gives the same throw every time; one more draw in the loop would change all
    // the later ones.
    RandomSource random(11);
    constexpr int middle = TimberCount / 2;
    for (int i = 0; i < TimberCount; ++i) {
        // With nine timbers the middle one is number 4, so x runs from -3.2 to 3.2 in steps of
        // 0.8.
        const Vector3 place{static_cast<float>(i - middle) * 0.8f, 0, 3};
        SceneObject& timber = AddModel(blast, "Timber", TimberMesh(), GatewayMiddle + place).Object();
        timber.SetLayer(LayerType::ragdoll);
        timber.Add<Collider>(BoxShape{TimberSize});
        auto& body = timber.Add<RigidBody>();
        // The sideways speed grows with the distance from the middle, up to 4.8 at the ends, so
        // the timbers fan out. The body takes a world velocity, hence the turn from the gate's
        // directions.
        body.velocity =
            blast.TransformDirection({place.x * 1.5f, random.Range(4.0f, 11.0f), random.Range(6.0f, 13.0f)});
        body.angularVelocity = random.Direction() * 5;
        body.bounciness = 0.3f;
        timber.Add<AudioSource>(EnvironmentSounds::FallingTimber()).minDistance = 100;
        timber.Add<OnCollisionPlaySoundController>().SetFields();
        timber.Add<Destroyer>().delay = random.Range(ShortestTimberLife, 2 * ShortestTimberLife);
    }
}

void AddBlast(SceneObject& effect) {
    SceneObject& blast = effect.AddChild("Blast", GatewayMiddle + Axis::Forward * 5);
    blast.Add<ParticleSystem>(Particles::Fireball(26));
    AddParticles(blast, "Sparks", Particles::Sparks(Palette::Flame, 6)).burst = 60;
    AddParticles(blast, "Dust", Particles::Puff(Palette::Sand, 12), {0, -2, 0}).lifetime = {1.5f, 3};
    // The blast's centre is 4 above the gate's origin, so this ring spreads 0.6 above it.
    AddParticles(blast, "Shockwave", Particles::Shockwave(Palette::Flame, 50), {0, -3.4f, 0});
    auto& controller = blast.Add<Particle_Controller>();
    controller.sortingLayerName = "Foreground";
    controller.destoryAfterEndPlay = true;
}

Light& AddFireLight(SceneObject& fire) {
    auto& light = fire.AddChild("Glow", {0, 3, 0}).Add<Light>();
    light.color = Palette::Fire;
    light.intensity = 1.2f;
    light.range = 26;
    return light;
}

// `roof` is a point in the world and is brought into the ruin's space here; a caller with a local
// point must convert it first, as AddRuin does for the gateway.
SceneObject& AddHouseFire(SceneObject& effect, const Vector3& roof, float width) {
    SceneObject& fire = effect.AddChild("Fire", effect.InverseTransformPoint(roof));
    ParticleSystem& flames = AddParticles(fire, "Flames", Particles::Fire(width));
    flames.box = {width / 2, 0, width / 2};
    flames.rate *= 1.5f;
    flames.glow = 0.2f;
    // The player added below starts the flames when they are enabled, so the system must not start
    // by itself as well.
    flames.playsWhenEnabled = false;
    flames.Object().Add<OnEnableParticlePlayer>().particleSystem = flames;
    AddParticles(fire, "Smoke", Particles::Smoke(width), {0, width * 1.2f, 0}).color =
        Palette::Charcoal.WithAlpha(0.55f);
    return fire;
}

SceneObject& AddRuin(SceneObject& town, std::string name, std::span<const Vector3> fires, bool isRich) {
    SceneObject& effect = town.AddChild(std::move(name));
    // Switched off before anything is added, so that the blast and the timbers wait for the ruin
    // to be activated.
    effect.SetActive(false);
    AddBlast(effect);

    SceneObject& gateway = AddHouseFire(effect, town.TransformPoint({0, 1, 1}), 5);
    auto& flicker = gateway.Add<SoftFlicker>();
    flicker.flickerLight = AddFireLight(gateway);
    // The flicker's range lies around the 1.2 that AddFireLight sets.
    flicker.minIntensity = 1.1f;
    flicker.maxIntensity = 1.4f;
    flicker.delay = 0.09f;

    for (const Vector3& roof : fires) {
        SceneObject& fire = AddHouseFire(effect, roof, 9);
        if (isRich) {
            AddParticles(fire, "Embers", Particles::Motes(Palette::Flame, 3), {0, 4, 0}).gravity = -4;
            auto& wander = AddFireLight(fire).Object().Add<LightLerp>();
            wander.lerpRadius = 0.8f;
            wander.lerpSpeed = 4;
            wander.changingLightValue = 0.3f;
        }
    }
    if (isRich) {
        AddFlyingTimbers(effect);
    }
    return effect;
}

} // namespace

GateExplosionController& AddBurningTown(Scene& scene, const Pose& gate, std::span<const Vector3> fires) {
    SceneObject& town = scene.Add("BurningTown", gate);
    auto& controller = town.Add<GateExplosionController>();
    controller.particleObject = AddRuin(town, "Ruin", fires, true);
    // Keeps the first half of the fires, rounded up: 3 of 5, or 1 of 1. The order of `fires` thus
    // decides which roofs burn here.
    controller.particleObjectMobile = AddRuin(town, "MobileRuin", fires.first((fires.size() + 1) / 2), false);

    // Both sources sit on the town, which stays active, and not on a ruin, so they serve whichever
    // ruin is shown.
    controller.ExplosionAudioSource = town.Add<AudioSource>(EnvironmentSounds::GateBlast(), 0.7f);
    controller.ExplosionAudioSource->minDistance = 80;
    controller.FireAudioSource = town.Add<AudioSource>(EnvironmentSounds::Blaze(), 0.45f);
    controller.FireAudioSource->minDistance = 40;
    controller.FireAudioSource->loop = true;
    return controller;
}

} // namespace Halvesk
