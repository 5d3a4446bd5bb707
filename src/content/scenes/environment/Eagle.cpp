/*
 * Builds an eagle from a body, a head and two wings, and defines the animation clips that move it.
 * AddEagle hangs the parts under a scaled figure whose Animator plays the graph, and hands that
 * Animator to the EagleController on the root. The clips address the parts by object name, so the
 * names in EagleGraph and AddEagle have to agree. The wings are modelled spread, and the clips of
 * the sitting bird fold them by rotation.
 */
#include "content/models/MeshBuilder.h"
#include "content/scenes/environment/EnvironmentPieces.h"
#include "environment/props/EagleController.h"
#include "environment/rendering/MobileLayout.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Scene.h"

namespace Halvesk {
namespace {

// The right wing's joint on the body; AddEagle negates x for the left.
constexpr Vector3 Shoulder{0.16f, 0.12f, 0.12f};
/// Folded along the body while it sits, from the spread wings of the model.
constexpr Vector3 FoldedRight{0, 85, -15};
constexpr Vector3 FoldedLeft{0, -85, 15};

SharedMesh EagleBodyMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& eagle) {
        const Paint feathers = Paint(Palette::DarkLeather).Mottled(0.25f);
        eagle.Ellipsoid({0, 0, 0}, {0.2f, 0.22f, 0.4f}, feathers, 8);
        eagle.Sheet({{-0.12f, 0.02f, -0.3f}, {0.12f, 0.02f, -0.3f}, {0.2f, -0.02f, -0.7f}, {-0.2f, -0.02f, -0.7f}},
                    Palette::Linen);
        for (const float x : {-0.08f, 0.08f}) {
            eagle.Rod({x, -0.15f, 0.05f}, {x, -0.38f, 0.08f}, 0.025f, Palette::Amber, 4);
        }
    });
    return mesh;
}

// Modelled from the neck, with the skull's centre 0.08 above the origin, so that a clip's rotation
// turns the head about its base.
SharedMesh EagleHeadMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& head) {
        head.Sphere({0, 0.08f, 0.05f}, 0.12f, Palette::Linen, 8);
        head.Cone({0, 0.06f, 0.14f}, {0, 0.02f, 0.28f}, 0.045f, Palette::Amber, 5);
        for (const float x : {-0.06f, 0.06f}) {
            head.Sphere({x, 0.12f, 0.13f}, 0.018f, Palette::Charcoal, 4);
        }
    });
    return mesh;
}

/// A spread wing, out along +X from the shoulder, or along −X for the left.
SharedMesh EagleWingMesh(float side) {
    // Built anew at each call: a static mesh, as the body and the head use, would keep the side of
    // the first call for both wings.
    return BuildMesh([side](const MeshBuilder& wing) {
        const Paint feathers = Paint(Palette::DarkLeather).Mottled(0.3f);
        wing.Sheet({{0, 0, 0.12f},
                    {side * 0.55f, 0.03f, 0.16f},
                    {side * 1.05f, 0.05f, 0.02f},
                    {side * 0.95f, 0.03f, -0.22f},
                    {side * 0.4f, 0, -0.3f},
                    {0, 0, -0.15f}},
                   feathers);
    });
}

// A single key at time 0 holds each wing still for the whole clip.
AnimationClip FoldedWings(AnimationClip clip) {
    return clip.Rotate("RightWing", {{0, FoldedRight}}).Rotate("LeftWing", {{0, FoldedLeft}});
}

AnimatorGraphRef EagleGraph() {
    static const AnimatorGraphRef graph = [] {
        AnimatorGraph eagle;
        AnimatorLayer& body = eagle.AddLayer();
        body.State(FoldedWings(AnimationClip("perch", 3, AnimationClip::Loops).Swing("Head", {0, 8, 0})));
        // Key times are fractions of the clip's length: the head stays down from 0.35 × 1.2 = 0.42
        // s to 0.78 s, before the state's speed is applied.
        body.State(FoldedWings(AnimationClip("idleFloor2", 1.2f, AnimationClip::Loops)
                                   .Rotate("Head", {{0, {}}, {0.35f, {55, 0, 0}}, {0.65f, {55, 0, 0}}, {1, {}}})
                                   .Rotate("Body", {{0, {}}, {0.5f, {18, 0, 0}}, {1, {}}})))
            .Speed(EagleController::EatYourWindSpeed);
        // The first and last keys agree, so the head does not jump when the clip loops.
        body.State(FoldedWings(AnimationClip("idleFloor1", 2.4f, AnimationClip::Loops)
                                   .Rotate("Head", {{0, {0, -70, 0}}, {0.5f, {0, 70, 0}}, {1, {0, -70, 0}}})))
            .Speed(EagleController::LookAroundSpeed);
        // Not wrapped in FoldedWings, because it opens the wings itself; its first keys are the
        // folded pose, so they leave it without a jump.
        body.State(AnimationClip("hop", 0.5f)
                       .Move("Body", {{0, {}}, {0.5f, {0, 0.35f, 0.1f}}, {1, {0, 0.2f, 0.3f}}})
                       .Rotate("RightWing", {{0, FoldedRight}, {1, {0, 0, -20}}})
                       .Rotate("LeftWing", {{0, FoldedLeft}, {1, {0, 0, 20}}}));
        // Up off the roof and away over the land, climbing as it goes, until it is out of sight.
        body.State(
            AnimationClip("flyNormal", 16)
                .Move("",
                      {{0, {}}, {0.08f, {0, 2.5f, 5}}, {0.3f, {6, 9, 40}}, {0.6f, {30, 22, 100}}, {1, {90, 45, 220}}})
                .Rotate("Body", {{0, {-10, 0, 0}}})
                .Swing("RightWing", {0, 0, 38}, 0, 32)
                .Swing("LeftWing", {0, 0, -38}, 0, 32)
                .Swing("Body", {0, 0.08f, 0}, 0.25f, 32)
                .Linear());
        return eagle.Build();
    }();
    return graph;
}

} // namespace

EagleController& AddEagle(Scene& scene, const Pose& perch) {
    SceneObject& root = scene.Add("Eagle", perch);
    // A standalone headset is spared it: each of its parts is a draw call.
    root.Add<OculusQuestLayoutSwitcher>().objectsToDisable = {root};
    // The feet end 0.38 below the body's origin, and 0.38 × 1.6 is about 0.61, so this lift sets
    // them on the perch.
    SceneObject& figure = root.AddChild("Figure", {0, 0.6f, 0});
    figure.SetLocalScale(1.6f);
    SceneObject& body = AddModel(figure, "Body", EagleBodyMesh()).Object();
    AddModel(body, "Head", EagleHeadMesh(), {0, 0.16f, 0.3f});
    AddModel(body, "RightWing", EagleWingMesh(1), Shoulder);
    AddModel(body, "LeftWing", EagleWingMesh(-1), {-Shoulder.x, Shoulder.y, Shoulder.z});
    auto& eagle = root.Add<EagleController>();
    eagle.EagleAnimation = figure.Add<Animator>(EagleGraph());
    return eagle;
}

} // namespace Halvesk
