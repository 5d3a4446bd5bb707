#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "content/sounds/environment/EnvironmentSounds.h"
#include "enemies/routes/RoutePoint.h"
#include "environment/props/DestructibleLanternController.h"
#include "environment/props/StayOnTerrainController.h"
#include "environment/rendering/MobileLayout.h"
#include "foundation/layers/TagType.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/rendering/Light.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/scene/Scene.h"

#include <cmath>

namespace Halvesk {
namespace {

/// Where the lantern hangs above the road: at the height of an orc's chest, so that the horde knocks it.
constexpr float HangHeight = 2.3f;
constexpr float ArmHeight = 3.4f;
/// From the middle of the road to the post at its side.
constexpr float PostOffset = 1.7f;
constexpr float LanternHeight = 0.55f;

/// A post at the road's side with an arm over its middle, which reaches along +X at the top.
SharedMesh PostMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& post) {
        post.Beam({0, -0.3f, 0}, {0, ArmHeight + 0.2f, 0}, {0.16f, 0.16f}, Paint(Palette::DarkWood).Mottled(0.2f));
        post.Beam({-0.1f, ArmHeight, 0}, {PostOffset + 0.15f, ArmHeight, 0}, {0.12f, 0.12f}, Palette::DarkWood);
        post.Beam({0, ArmHeight - 0.6f, 0}, {0.6f, ArmHeight, 0}, {0.08f, 0.08f}, Palette::DarkWood);
        post.Rod({PostOffset, ArmHeight, 0}, {PostOffset, HangHeight + LanternHeight / 2 + 0.1f, 0}, 0.015f,
                 Palette::DarkIron, 4);
    });
    return mesh;
}

/// An iron lantern by its middle: a cap, a base and four posts. Its glass is lit from within, apart.
SharedMesh LanternMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& lantern) {
        constexpr float half = LanternHeight / 2;
        lantern.Box({0, -half, 0}, {0.3f, 0.05f, 0.3f}, Palette::DarkIron);
        lantern.TaperedBox({0, half - 0.03f, 0}, {0.34f, 0.34f}, {0.06f, 0.06f}, 0.14f, Palette::DarkIron);
        lantern.Torus({0, half + 0.14f, 0}, 0.04f, 0.012f, Palette::DarkIron, 6);
        for (const float x : {-0.13f, 0.13f}) {
            for (const float z : {-0.13f, 0.13f}) {
                lantern.Box({x, 0, z}, {0.03f, LanternHeight - 0.04f, 0.03f}, Palette::DarkIron);
            }
        }
    });
    return mesh;
}

/// The glass between the posts, glowing with the flame behind it; it goes when the lantern breaks.
SharedMesh LitGlassMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& glass) {
        glass.Box({}, {0.24f, LanternHeight - 0.08f, 0.24f}, Palette::Amber);
        glass.Ellipsoid({0, -0.02f, 0}, {0.08f, 0.14f, 0.08f}, Palette::Flame, 6);
    });
    return mesh;
}

/// Hung from the post's arm, free to swing when something walks into it.
DestructibleLanternController& AddLantern(SceneObject& post, RigidBody& postBody) {
    SceneObject& lantern = AddModel(post, "Lantern", LanternMesh(), {PostOffset, HangHeight, 0}).Object();
    lantern.Add<Collider>(BoxShape{{0.34f, LanternHeight, 0.34f}});
    auto& body = lantern.Add<RigidBody>();
    body.mass = 2;
    body.drag = 0.3f;
    body.angularDrag = 0.8f;
    auto& hinge = lantern.Add<Joint>();
    hinge.connectedBody = postBody;
    hinge.anchor = {0, ArmHeight - HangHeight, 0};
    hinge.limits = {60, 10, 60};

    MeshRenderer& flame = AddModel(lantern, "LitGlass", LitGlassMesh());
    flame.SetMaterial(MakeMaterial({.shading = Shading::Unlit, .glow = 1}));
    flame.castsShadows = false;
    auto& light = flame.Object().Add<Light>();
    light.color = Color::Hex(0xFFB45A);
    light.intensity = 1.4f;
    light.range = 9;

    auto& controller = lantern.Add<DestructibleLanternController>();
    controller.lightToBreak = light;
    controller.brokenGlassSound = lantern.Add<AudioSource>(EnvironmentSounds::LanternGlassBreaks(), 0.7f);
    controller.brokenGlassSound->minDistance = 10;
    controller.metalHitSound = lantern.Add<AudioSource>(EnvironmentSounds::LanternClank(), 0.5f);
    controller.metalHitSound->minDistance = 8;
    return controller;
}

} // namespace

void AddRoadLanterns(Scene& scene, const std::vector<Ref<RoutePoint>>& entrances) {
    SceneObject& lanterns = scene.Add("RoadLanterns");
    // A standalone headset is spared them, a few draw calls each with their shadows.
    lanterns.Add<OculusQuestLayoutSwitcher>().objectsToDisable = {lanterns};
    if (entrances.empty()) {
        return;
    }
    // Along the way from the first entrance, where it has come about half way to the gate and where it is nearly there.
    std::vector<Vector3> road;
    for (Ref<RoutePoint> point = entrances.front(); point && road.size() < 1000;
         point = point->allNextRoutePoints.empty() ? Ref<RoutePoint>() : point->allNextRoutePoints.front()) {
        road.push_back(point->Object().Position());
    }
    for (const float share : {0.45f, 0.8f}) {
        const auto index = static_cast<std::size_t>(share * static_cast<float>(road.size() - 1));
        if (index + 1 >= road.size()) {
            continue;
        }
        const Vector3 along = Flat(road[index + 1] - road[index]);
        if (Length(along) < 1) {
            continue;
        }
        const Vector3 middle = (road[index] + road[index + 1]) / 2;
        // The arm reaches from the road's right side over its middle.
        const Vector3 across = Normalized(Cross(Axis::Up, along));
        // Turned so that its arm, along its X, reaches back over the road: X is up × forward.
        const Quaternion facing = LookRotation(Normalized(Cross(-across, Axis::Up)));
        SceneObject& post = lanterns.AddChild("LanternPost", middle + across * PostOffset, facing);
        AddModel(post, "Post", PostMesh());
        // The road's points lie on its middle; its side may lie a little higher or lower.
        auto& body = post.Add<RigidBody>(RigidBody::Kinematic);
        auto& ground = post.Add<StayOnTerrainController>();
        ground.speedOfAdjustingHeight = 4;
        SceneObject& foot = post.AddChild("Foot");
        SetTag(foot, TagType::Wood);
        foot.Add<Collider>(BoxShape{{0.2f, ArmHeight, 0.2f}}, Vector3{0, ArmHeight / 2, 0});
        AddLantern(post, body);
    }
}

} // namespace Halvesk
