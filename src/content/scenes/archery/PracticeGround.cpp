/*
 * Builds props that answer arrows and sets them near the first platform and the gate. A helper
 * keeps its mesh in a function-local static, built on the first call and shared by later ones,
 * then hangs it on an object with colliders and behaviours. The brazier is placed from the
 * platform's floor; the rest are children of one object posed from the gate, so their positions
 * are offsets in its space. A prop's mesh and colliders are measured from one origin and must
 * change together.
 */
#include "content/scenes/archery/PracticeGround.h"

#include "archery/arrow/ArrowEnemyHitController.h"
#include "archery/arrow/ArrowHitCustomBehaviour.h"
#include "archery/arrow/OnArrowHitForceApplyer.h"
#include "archery/looks/ArrowFire.h"
#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"
#include "environment/props/DummyArrowInteraction.h"
#include "foundation/layers/TagType.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace Halvesk {
namespace {

// Gives the prop a model and a tag but no collider: the caller adds shapes that fit its own mesh.
SceneObject& AddSolidProp(SceneObject& parent, std::string name, const SharedMesh& mesh, const Vector3& position,
                          TagType tag) {
    SceneObject& prop = AddModel(parent, std::move(name), mesh, position).Object();
    SetTag(prop, tag);
    return prop;
}

void AddArrowBrazier(SceneObject& parent, const Vector3& position) {
    constexpr float rim = 2;
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& brazier) {
        brazier.Lathe({{0.1f, rim - 0.3f}, {0.36f, rim - 0.15f}, {0.42f, rim}}, Palette::DarkIron);
        brazier.Lump({0, rim, 0}, {0.34f, 0.1f, 0.34f}, Paint(Palette::Fire).Glowing().Mottled(0.3f));
        // Three legs, at 0, 120 and 240 degrees. Each leans from 0.4 out at the ground to 0.15
        // past the axis, so they cross about 1.3 up, like a tripod.
        for (float turn = 0; turn < 360; turn += 120) {
            brazier.At({}, Euler(0, turn, 0)).Rod({0, 0, 0.4f}, {0, rim - 0.2f, -0.15f}, 0.035f, Palette::Iron, 4);
        }
    });
    SceneObject& brazier = AddSolidProp(parent, "Brazier", mesh, position, TagType::Fireplace);
    brazier.Add<Collider>(BoxShape{{0.7f, 0.3f, 0.7f}}, Vector3{0, rim - 0.12f, 0});
    AddParticles(brazier, "Flames", Particles::Fire(0.5f), {0, rim + 0.15f, 0});

    // The sphere's bottom is at 2.6 - 0.55 = 2.05, just over the top of the solid box at 2.03, so
    // the trigger covers the flames and not the bowl.
    SceneObject& heat = brazier.AddChild("Heat", {0, rim + 0.6f, 0});
    heat.Add<Collider>(SphereShape{0.55f}).SetTrigger();
    heat.Add<FireCauldronForArrow>();
}

void AddSwingingShield(SceneObject& strawMan, const Vector3& hook) {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& shield) {
        // The mesh hangs down from its origin, the hook, so turning the object about that point
        // swings rope and disc as one pendulum.
        shield.Rod({}, {0, -0.6f, 0}, 0.03f, Palette::Rope, 4);
        float depth = 0.06f;
        for (const auto& [radius, color] :
             {std::pair{0.7f, Palette::Red}, {0.46f, Palette::Linen}, {0.2f, Palette::Red}}) {
            shield.Rod({0, -1.25f, -depth}, {0, -1.25f, depth}, radius, color, 12);
            // The smaller discs stand 0.01 further out on both faces, at 0.06, 0.07 and 0.08; at
            // equal depth their faces would share a plane and flicker.
            depth += 0.01f;
        }
    });
    static const AnimatorGraphRef swing =
        AnimatorGraph::Of(AnimationClip("Swing", 2.4f, AnimationClip::Loops).Swing("", {0, 0, 14}));
    SceneObject& shield = AddSolidProp(strawMan, "Shield", mesh, hook, TagType::Wood);
    shield.Add<Animator>(swing);
    shield.Add<Collider>(BoxShape{{1.2f, 1.2f, 0.15f}}, Vector3{0, -1.25f, 0});
    shield.Add<ArrowHitOnLateUpdateAttacher>();
}

void AddStrawMan(SceneObject& parent, const Vector3& position) {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& man) {
        const Paint straw = Paint(Palette::Straw).Mottled(0.12f);
        man.Rod({0, -1, 0}, {0, 3.4f, 0}, 0.11f, Palette::DarkWood);
        man.Rod({-1.3f, 2.95f, 0}, {1.9f, 2.95f, 0}, 0.09f, Palette::DarkWood);
        man.Lathe({{0.65f, 1.2f}, {0.42f, 1.8f}, {0.62f, 2.6f}, {0.45f, 3.15f}}, straw);
        man.Torus({0, 1.82f, 0}, 0.44f, 0.06f, Palette::DarkLeather, 8);
        man.Sphere({0, 3.55f, 0}, 0.44f, Palette::OrcSkin);
        for (const MeshBuilder& side : man.BothSides()) {
            side.TaperedRod({0.4f, 2.95f, 0}, {1.15f, 2.95f, 0}, 0.18f, 0.26f, straw);
            side.Sphere({0.16f, 3.65f, 0.37f}, 0.07f, Palette::Charcoal, 5);
            side.Cone({0.18f, 3.3f, 0.34f}, {0.24f, 3.58f, 0.5f}, 0.06f, Palette::Bone, 4);
        }
    });
    SceneObject& man = AddSolidProp(parent, "StrawMan", mesh, position, TagType::Straw);
    // Centred at 2.6 and 2.8 high, the capsule runs from 1.2, the hem of the straw, to 4.0, just
    // above the head. The post and the arms have no collider.
    man.Add<Collider>(CapsuleShape{.radius = 0.55f, .height = 2.8f}, Vector3{0, 2.6f, 0});
    man.Add<DummyArrowInteraction>();
    // The hook lies on the crossbar, which reaches to 1.9 on this side and to 1.3 on the other.
    AddSwingingShield(man, {1.75f, 2.95f, 0});
}

void AddPumpkinOnStump(SceneObject& parent, const Vector3& position) {
    constexpr float top = 1.6f;
    constexpr float radius = 0.55f;
    static const SharedMesh stumpMesh = BuildMesh([](const MeshBuilder& stump) {
        stump.TaperedRod({0, -1, 0}, {0, top, 0}, 0.7f, 0.5f, Palette::Bark, 7);
    });
    static const SharedMesh pumpkinMesh = BuildMesh([](const MeshBuilder& pumpkin) {
        pumpkin.Ellipsoid({}, {radius * 1.15f, radius, radius * 1.15f}, Paint(Palette::Fire).Mottled(0.12f), 10);
        pumpkin.TaperedRod({}, {0.08f, radius + 0.22f, 0}, 0.12f, 0.05f, Palette::Pine, 5);
    });
    AddSolidProp(parent, "Stump", stumpMesh, position, TagType::Wood)
        .Add<Collider>(BoxShape{{1, top, 1}}, Axis::Up * (top / 2));

    // The centre is at 1.6 + 0.55 = 2.15, so the sphere rests on the stump. The pumpkin is the
    // stump's sibling, not its child, and has a body of its own to roll away with.
    SceneObject& pumpkin =
        AddSolidProp(parent, "Pumpkin", pumpkinMesh, position + Axis::Up * (top + radius), TagType::Straw);
    pumpkin.Add<Collider>(SphereShape{radius});
    pumpkin.Add<DummyArrowInteraction>();
    auto& push = pumpkin.Add<OnArrowHitForceApplyer>();
    push.fromArrowForceMultiplyer = 400;
    push.rigidbodyToApplyForceTo = pumpkin.Add<RigidBody>();
    push.rigidbodyToApplyForceTo->mass = 3;
    push.rigidbodyToApplyForceTo->angularDrag = 3;
}

void AddScreenWithWindow(SceneObject& parent, const Vector3& position) {
    struct Plank {
        Vector3 center;
        Vector3 size;
    };
    // The planks below frame this opening exactly: it spans 2.1 to 3.9 in height, from the panel's
    // top to the beam's underside, and -0.9 to 0.9 across, between the posts. Move one and the
    // others must follow.
    static constexpr Plank window{{0, 3, 0}, {1.8f, 1.8f, 0.2f}};
    static constexpr Plank planks[] = {{{0, 1.2f, 0}, {1.8f, 1.8f, 0.2f}},
                                       {{0, 4.15f, 0}, {3, 0.5f, 0.35f}},
                                       {{-1.1f, 1.5f, 0}, {0.4f, 5, 0.3f}},
                                       {{1.1f, 1.5f, 0}, {0.4f, 5, 0.3f}}};
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& screen) {
        for (const Plank& plank : planks) {
            // The first plank is told apart by its address, so the panel under the window must
            // stay first in the array.
            screen.BevelledBox(plank.center, plank.size, 0.04f, &plank == planks ? Palette::Wood : Palette::DarkWood);
        }
    });
    SceneObject& screen = AddSolidProp(parent, "Screen", mesh, position, TagType::Wood);
    // A box for each plank, and not one around the whole screen, leaves the window open for arrows
    // to fly through.
    for (const Plank& plank : planks) {
        screen.Add<Collider>(BoxShape{plank.size}, plank.center);
    }
    SceneObject& opening = screen.AddChild("Window", window.center);
    opening.Add<Collider>(BoxShape{window.size}).SetTrigger();
    opening.Add<ShotThroughWindow>();
}

} // namespace

void AddPracticeGround(Scene& scene, const WaveMapLayout& layout) {
    // The layout must have at least one platform, since front() needs a list that is not empty.
    const PlatformLayout& first = layout.platforms.front();
    // Behind the bow arm, where its flames hide nothing of the fight.
    AddArrowBrazier(scene.Add("ArrowBrazier", first.floor), Euler(0, -118, 0) * Axis::Forward * (first.radius - 0.9f));

    // The origin lies 4 beyond the gate's edge on the -X side. The screen's beam reaches 0.5 + 1.5
    // = 2 back towards the gate, which leaves 2 clear whatever the gate's width.
    SceneObject& ground = scene.Add("PracticeGround", layout.gate * Pose{{-layout.gateWidth / 2 - 4, 0, 9}});
    AddStrawMan(ground, {-4, 0, 0});
    AddPumpkinOnStump(ground, {-7.5f, 0, 0.5f});
    AddScreenWithWindow(ground, {0.5f, 0, 1});
}

} // namespace Halvesk
