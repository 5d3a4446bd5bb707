#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "environment/props/InteriorGeometryEnabler.h"
#include "environment/props/Movers.h"
#include "environment/props/ParabolaDrawer.h"
#include "environment/rendering/MobileLayout.h"
#include "environment/water/WaterMillParticlePlayer.h"
#include "environment/water/WaterWheelParticlesController.h"
#include "environment/water/WheelController.h"
#include "foundation/layers/TagType.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/rendering/LineRenderer.h"
#include "platform/scene/Scene.h"

#include <cmath>
#include <numbers>

namespace Halvesk {
namespace {

constexpr float WheelRadius = 2.4f;
/// Along the axle.
constexpr float WheelWidth = 1.1f;
constexpr int Paddles = 10;
/// Each runs across the hub, between two paddles on opposite sides.
constexpr int Spokes = Paddles / 2;
/// How deep the lowest paddle reaches below the water.
constexpr float Dip = 0.45f;
constexpr Vector3 PaddleSize{0.12f, 0.75f, WheelWidth};
constexpr Color Spray = Color::Hex(0xE6F2F0);

/// Where a paddle stands on the wheel: across the rim, square to it.
Pose PaddlePlace(int index) {
    const Quaternion turn = Euler(0, 0, static_cast<float>(index) * 360.0f / Paddles);
    return {turn * Vector3{WheelRadius - 0.35f, 0, 0}, turn};
}

/// Two rims, their spokes, the hub and the paddles, all drawn at once, in the wheel's XY plane; the axle runs along Z.
SharedMesh WheelMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& wheel) {
        const Paint wood = Paint(Palette::Wood).Mottled(0.15f);
        for (const float z : {-WheelWidth / 2, WheelWidth / 2}) {
            wheel.At({0, 0, z}, Euler(90, 0, 0)).Torus({}, WheelRadius - 0.35f, 0.09f, Palette::DarkWood, 20);
            for (int spoke = 0; spoke < Spokes; ++spoke) {
                const float angle = static_cast<float>(spoke) * 360.0f / Spokes;
                const Vector3 tip = Euler(0, 0, angle) * Vector3{WheelRadius - 0.35f, 0, 0};
                wheel.Beam(Vector3{-tip.x, -tip.y, z}, Vector3{tip.x, tip.y, z}, {0.12f, 0.1f}, wood);
            }
        }
        wheel.Rod({0, 0, -WheelWidth / 2 - 0.5f}, {0, 0, WheelWidth / 2 + 0.3f}, 0.16f, Paint(Palette::DarkIron), 8);
        for (int index = 0; index < Paddles; ++index) {
            wheel.At(PaddlePlace(index).position, PaddlePlace(index).rotation)
                .Box({}, PaddleSize, Paint(Palette::PaleWood).Mottled(0.2f));
        }
    });
    return mesh;
}

/// A small mill house of stone and timber, behind the wheel along its axle.
SharedMesh MillHouseMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& house) {
        house.BevelledBox({0, 2, 0}, {5, 4.6f, 4}, 0.1f, Paint(Palette::Stone).Mottled(0.2f));
        house.Box({0, 4.45f, 0}, {5.2f, 0.3f, 4.2f}, Palette::DarkWood);
        house.TaperedBox({0, 4.6f, 0}, {5.8f, 4.8f}, {5.8f, 0}, 2.4f, Palette::RoofTile);
        house.Box({-1.2f, 2.6f, -2.02f}, {0.9f, 1.1f, 0.06f}, Palette::Charcoal);
        house.Box({1.3f, 1.1f, -2.02f}, {1.1f, 2.2f, 0.06f}, Palette::DarkWood);
    });
    return mesh;
}

/// Inside the house: the millstones on their stand, the hopper over them and sacks of flour along the wall.
SharedMesh MillInteriorMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& inside) {
        inside.Box({0, 0.45f, 0}, {1.8f, 0.9f, 1.8f}, Paint(Palette::DarkWood).Mottled(0.2f));
        inside.At({0, 0.9f, 0}).Lathe({{0.8f, 0}, {0.8f, 0.25f}, {0.1f, 0.3f}}, Paint(Palette::PaleStone), 12);
        inside.At({0, 1.2f, 0}).Lathe({{0.78f, 0}, {0.78f, 0.22f}, {0.15f, 0.26f}}, Paint(Palette::Stone), 12);
        inside.TaperedBox({0, 1.7f, 0}, {0.2f, 0.2f}, {0.9f, 0.9f}, 0.7f, Palette::Wood);
        for (const float x : {-1.8f, -1.2f, 1.4f}) {
            inside.Lump({x, 0.35f, 1.4f}, {0.3f, 0.38f, 0.3f}, Paint(Palette::Linen).Mottled(0.15f),
                        static_cast<int>(x * 10));
        }
    });
    return mesh;
}

/// An iron cock on a rod at the roof's ridge, which the gusts swing to and fro.
void AddWeatherVane(SceneObject& house) {
    static const SharedMesh rod = BuildMesh([](const MeshBuilder& vane) {
        vane.Rod({0, 0, 0}, {0, 1.4f, 0}, 0.03f, Palette::DarkIron, 4);
        vane.Sphere({0, 0.5f, 0}, 0.07f, Palette::DarkIron, 5);
    });
    static const SharedMesh cock = BuildMesh([](const MeshBuilder& vane) {
        vane.Extrude(
            {{-0.45f, 0}, {0.25f, 0}, {0.35f, 0.25f}, {0.15f, 0.35f}, {0.05f, 0.15f}, {-0.3f, 0.15f}, {-0.45f, 0.4f}},
            0.03f, Palette::DarkIron);
    });
    SceneObject& rodObject = AddModel(house, "VaneRod", rod, {0, 7, 0}).Object();
    SceneObject& vane = AddModel(house, "Vane", cock, {0, 8.1f, 0}).Object();
    // A standalone headset is spared the weathervane.
    house.Add<OculusQuestLayoutSwitcher>().objectsToDisable = {rodObject, vane};
    auto& gusts = vane.Add<Rotator>();
    gusts.duration = 7;
    gusts.speed = 0.5f;
    gusts.curve = [](float share) {
        return std::sin(share * 2 * std::numbers::pi_v<float>) +
               0.5f * std::sin(share * 5.3f * std::numbers::pi_v<float>);
    };
}

/// A rope from the house's corner to a mooring post out in the pool before the wheel, sagging over the water.
void AddMooringRope(SceneObject& mill, SceneObject& house) {
    static const SharedMesh post = BuildMesh([](const MeshBuilder& pole) {
        pole.Rod({0, -1.5f, 0}, {0, 1.6f, 0}, 0.12f, Paint(Palette::DarkWood).Mottled(0.2f), 6);
    });
    SceneObject& mooring = AddModel(mill, "MooringPost", post, {-3.6f, 0, -3}).Object();
    SceneObject& top = mooring.AddChild("RopeEnd", {0, 1.45f, 0});
    SceneObject& corner = house.AddChild("RopeEnd", {-2.5f, 3.3f, -2});
    SceneObject& rope = mill.AddChild("Rope");
    auto& line = rope.Add<LineRenderer>();
    line.startWidth = line.endWidth = 0.05f;
    line.gradient = Gradient(Palette::Rope);
    auto& drawer = rope.Add<ParabolaDrawer>();
    drawer.start = corner;
    drawer.end = top;
    drawer.height = -0.7f;
}

/// The rim between the paddles, as ten straight pieces, so that an arrow from in front strikes the wheel; between the
/// spokes it flies on.
void AddRimColliders(SceneObject& wheel) {
    constexpr float rim = WheelRadius - 0.35f;
    const float chord = 2 * rim * std::sin(std::numbers::pi_v<float> / Paddles);
    for (int index = 0; index < Paddles; ++index) {
        const float angle = (static_cast<float>(index) + 0.5f) * 360.0f / Paddles;
        const Quaternion turn = Euler(0, 0, angle);
        SceneObject& piece =
            wheel.AddChild("Rim", turn * Vector3{rim * std::cos(std::numbers::pi_v<float> / Paddles), 0, 0}, turn);
        piece.Add<Collider>(BoxShape{{0.3f, chord, WheelWidth}});
    }
}

void AddPaddles(SceneObject& wheel) {
    for (int index = 0; index < Paddles; ++index) {
        // The wheel's mesh draws it.
        SceneObject& paddle = wheel.AddChild("Paddle", PaddlePlace(index));
        SetTag(paddle, TagType::Wood);
        paddle.Add<Collider>(BoxShape{PaddleSize});
        ParticleSettings drops = Particles::Debris(Spray, 0.8f);
        drops.burst = 24;
        auto& player = paddle.Add<WaterMillParticlePlayer>();
        player.particleSystem = AddParticles(paddle, "Spray", drops);
        player.waterHeight = WheelRadius;
        player.centerOffset = -0.4f * WheelRadius;
    }
}

} // namespace

WheelController& AddWaterMill(Scene& scene, const Pose& water) {
    SceneObject& mill = scene.Add("WaterMill", water);
    SceneObject& house = AddModel(mill, "House", MillHouseMesh(), {0, -0.6f, WheelWidth / 2 + 2.6f}).Object();
    SetTag(house, TagType::Wall);
    house.Add<Collider>(BoxShape{{5, 4.6f, 4}}, Vector3{0, 2, 0});
    AddWeatherVane(house);
    AddMooringRope(mill, house);
    house.Add<InteriorGeometryEnabler>().interiorGeometries = {
        AddModel(house, "Interior", MillInteriorMesh()).Object()};

    SceneObject& wheel = AddModel(mill, "Wheel", WheelMesh(), {0, WheelRadius - Dip, 0}).Object();
    // Arrows stick in it and push it; nothing else moves it.
    wheel.Add<RigidBody>(RigidBody::Kinematic);
    SetTag(wheel, TagType::Wood);
    auto& controller = wheel.Add<WheelController>();
    AddPaddles(wheel);
    AddRimColliders(wheel);

    auto& spray = mill.Add<WaterWheelParticlesController>();
    spray.wheelController = controller;
    ParticleSettings mist = Particles::Puff(Spray.WithAlpha(0.5f), 2.4f);
    mist.isLooping = true;
    mist.rate = 6;
    spray.particleSystems = {AddParticles(mill, "Mist", mist, {-WheelRadius * 0.7f, 0.2f, 0})};
    ParticleSettings foam = Particles::Puff(Spray.WithAlpha(0.35f), 1.2f);
    foam.isLooping = true;
    foam.rate = 3;
    foam.gravity = 0;
    spray.foamParticle = AddParticles(mill, "Foam", foam, {0, 0.05f, 0});

    auto& sound = mill.Add<AudioSource>(EnvironmentSounds::WaterMill(), 0.45f);
    sound.loop = true;
    sound.minDistance = 6;
    sound.playWhenEnabled = true;
    return controller;
}

} // namespace Halvesk
