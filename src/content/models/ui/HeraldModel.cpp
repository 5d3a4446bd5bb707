/*
 * Assembles a figure from shared meshes and gives it an animator that moves its parts by name.
 * AddHerald creates the child objects and the clips in HeraldGraph address them, so the names must
 * agree in both places. The arms hang under the body and follow its swing, while the legs hang
 * under the figure and do not.
 */
#include "content/models/ui/HeraldModel.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/rendering/MeshRenderer.h"

namespace Halvesk {

namespace {

void BuildHeraldBody(const MeshBuilder& body) {
    body.Lathe({{0.62f, -0.25f}, {0.68f, 0.35f}, {0.52f, 1.05f}, {0.2f, 1.25f}}, Palette::Blue);
    // The lathe has a radius of about 0.667 at this height, so a belt ring of radius 0.66 lies
    // half sunk in the cloth.
    body.Torus({0, 0.22f, 0}, 0.66f, 0.07f, Palette::DarkLeather, 8);
    body.Box({0, 0.22f, 0.7f}, {0.22f, 0.2f, 0.08f}, Palette::Gold);

    const MeshBuilder head = body.At({0, 1.55f, 0});
    head.Sphere({}, 0.36f, Palette::Skin);
    head.Sphere({0, -0.02f, 0.36f}, 0.08f, Palette::Skin.Shaded(0.92f), 6);
    head.Cone({0, -0.16f, 0.16f}, {0, -0.75f, 0.4f}, 0.27f, Palette::Rust);
    for (const MeshBuilder& side : head.BothSides()) {
        side.Sphere({0.13f, 0.08f, 0.31f}, 0.045f, Palette::Charcoal, 6);
    }
    head.Lathe({{0.56f, 0.2f}, {0.36f, 0.28f}, {0.26f, 0.6f}}, Palette::Red);
    head.Tube({{{0.3f, 0.3f, 0}, 0.02f}, {{0.45f, 0.7f, -0.1f}, 0.09f}, {{0.5f, 1, -0.4f}, 0.01f}}, Palette::Linen, 4);
}

void BuildHeraldArm(const MeshBuilder& arm) {
    // The shoulder is the mesh's origin, so turning the object swings the arm from there, and one
    // mesh serves both sides.
    arm.TaperedRod({}, {0, -0.9f, 0}, 0.2f, 0.14f, Palette::Gold);
    arm.Sphere({0, -1.02f, 0}, 0.15f, Palette::Skin, 6);
}

void BuildHeraldLeg(const MeshBuilder& leg) {
    leg.TaperedRod({}, {0, -1.05f, 0}, 0.24f, 0.16f, Palette::Red);
    // The sole ends at -1.3 and AddHerald hangs the legs at 1.3, so the feet rest on the figure's
    // Y = 0.
    leg.BevelledBox({0, -1.16f, 0.1f}, {0.36f, 0.28f, 0.6f}, 0.07f, Palette::DarkLeather);
}

AnimatorGraphRef HeraldGraph() {
    AnimationClip idle("Idle", 3, AnimationClip::Loops);
    idle.Swing("Body", {1.5f, 0, 1}).Swing("LeftArm", {4, 0, 0}).Swing("RightArm", {4, 0, 0}, 0.5f);
    AnimationClip wave("Wave", 1.8f);
    // The turn begins and ends at rest, so the arm does not jump when Idle takes over.
    wave.Rotate("RightArm",
                {{0, {}}, {0.2f, {0, 0, 160}}, {0.4f, {0, 0, 125}}, {0.6f, {0, 0, 160}}, {0.8f, {0, 0, 125}}, {1, {}}});
    AnimationClip rant("Rant", 0.7f, AnimationClip::Loops);
    rant.Pose(0, {{"LeftArm", {-120, 0, 0}}, {"RightArm", {-120, 0, 0}}, {"Body", {8, 0, 0}}});
    rant.Swing("LeftArm", {25, 0, 0}).Swing("RightArm", {25, 0, 0}, 0.5f).Swing("Body", {0, 10, 0});
    AnimationClip stroll("Stroll", 1.2f, AnimationClip::Loops);
    // The half-cycle offsets make each arm swing in step with the opposite leg.
    stroll.Swing("LeftLeg", {26, 0, 0}).Swing("RightLeg", {26, 0, 0}, 0.5f);
    stroll.Swing("LeftArm", {20, 0, 0}, 0.5f).Swing("RightArm", {20, 0, 0});

    AnimatorGraph graph;
    AnimatorLayer& layer = graph.AddLayer();
    for (const AnimationClip& clip : {idle, wave, rant, stroll}) {
        layer.State(clip);
    }
    layer.FromAny("Stroll").When("Walk");
    // Unless keeps this rule apart from the one above when both flags are set: walking wins.
    layer.FromAny("Rant").When("Argue").Unless("Walk");
    // The trigger leads to a wave from Idle alone, so it does not break off a stroll or a rant.
    layer.Transition("Idle", "Wave").On("Welcome");
    layer.Transition("Wave", "Idle");
    return graph.Build();
}

} // namespace

Animator& AddHerald(SceneObject& parent) {
    static const SharedMesh bodyMesh = BuildMesh(BuildHeraldBody);
    static const SharedMesh armMesh = BuildMesh(BuildHeraldArm);
    static const SharedMesh legMesh = BuildMesh(BuildHeraldLeg);
    static const AnimatorGraphRef graph = HeraldGraph();

    SceneObject& herald = parent.AddChild("Figure");
    SceneObject& body = AddModel(herald, "Body", bodyMesh, {0, 1.4f, 0}).Object();
    AddModel(body, "LeftArm", armMesh, {-0.6f, 0.98f, 0}, Euler(0, 0, -16));
    AddModel(body, "RightArm", armMesh, {0.6f, 0.98f, 0}, Euler(0, 0, 16));
    AddModel(herald, "LeftLeg", legMesh, {-0.28f, 1.3f, 0});
    AddModel(herald, "RightLeg", legMesh, {0.28f, 1.3f, 0});
    return herald.Add<Animator>(graph);
}

} // namespace Halvesk
