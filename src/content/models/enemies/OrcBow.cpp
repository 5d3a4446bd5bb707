/*
 * Builds an archer's bow whose string follows the draw without any simulation. The mesh hangs on
 * three bones: the stave, which is scaled to look bent, and two halves of the string, each hinged
 * at a tip. KeyDraw works out the pose for a share of the draw, OrcBowGraph bakes such poses into
 * two clips, and AddOrcBow puts mesh, bones and Animator together. Mesh and graph are built once
 * and shared by all bows.
 */
#include "content/models/enemies/OrcBow.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "enemies/ground/HumanoidParameters.h"
#include "platform/animation/Animator.h"

namespace Halvesk {
namespace {

constexpr Vector3 BowTip{0, 1.35f, -0.45f};
/// How the stave's measures change at full draw, and how far behind the grip the string then is.
constexpr Vector3 BentStave{1, 0.9f, 1.7f};
constexpr float FullDraw = 1.95f;

// The order must be that of renderer.bones in AddOrcBow, since the mesh refers to bones by number.
enum OrcBowBone { Stave, UpperString, LowerString };

SharedMesh OrcBowMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& bow) {
        for (const float up : {1.0f, -1.0f}) {
            const MeshBuilder limb = bow.OnBone(Stave).Scaled({1, up, 1});
            limb.Tube({{{}, 0.08f}, {{0, 0.4f, 0.06f}, 0.1f}, {{0, 0.95f, -0.14f}, 0.075f}, {BowTip, 0.05f}},
                      Palette::DarkWood, 4);
            limb.Cone(BowTip, BowTip + Vector3{0, 0.3f, 0.08f}, 0.07f, Palette::Bone, 4);
            limb.Cone({0, 0.45f, 0.08f}, {0, 0.62f, 0.32f}, 0.07f, Palette::Bone, 3);
            // Each half runs from its tip to the middle, in the space of its own bone.
            bow.OnBone(up > 0 ? UpperString : LowerString).Rod({}, {0, -up * BowTip.y, 0}, 0.018f, Palette::Linen, 3);
        }
    });
    return mesh;
}

/// Keys the bow as it is when drawn by that share.
void KeyDraw(AnimationClip& clip, float time, float share) {
    const Vector3 stave = Lerp(Vector3{1}, BentStave, share);
    const Vector3 tip = BowTip * stave;
    // At rest this is 0.45 - 0.45 = 0, a straight string. At full draw the tip is at y 1.215, z
    // -0.765, so the string's middle lies 1.95 - 0.765 = 1.185 behind it: each half turns by about
    // 44 degrees and stretches to 1.26 times its length.
    const float behindTips = Lerp(-BowTip.z, FullDraw, share) + tip.z;
    clip.Scale("Stave", {{time, stave}});
    for (const auto& [string, up] : {std::pair{"UpperString", 1.0f}, {"LowerString", -1.0f}}) {
        clip.Move(string, {{time, (tip - BowTip) * Vector3{1, up, 1}}})
            .Rotate(string, {{time, {up * Degrees(std::atan2(behindTips, tip.y)), 0, 0}}})
            .Scale(string, {{time, {1, std::hypot(behindTips, tip.y) / BowTip.y, 1}}});
    }
}

AnimatorGraphRef OrcBowGraph() {
    static const AnimatorGraphRef baked = [] {
        AnimationClip rest("Rest", 1);
        KeyDraw(rest, 0, 0);
        AnimationClip drawn("Drawn", 0.7f);
        // Turn and stretch do not grow evenly with the draw, so keys in between keep the two
        // halves close together in the middle.
        for (const float share : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            KeyDraw(drawn, share, SmoothStep(0, 1, share));
        }

        AnimatorGraph graph;
        AnimatorLayer& bow = graph.AddLayer();
        bow.State(rest);
        bow.State(drawn);
        bow.Transition("Rest", "Drawn").When(HumanoidParameters::bowCharge).Fade(0);
        bow.Transition("Drawn", "Rest").When(HumanoidParameters::bowShoot).Fade(0.03f);
        bow.Transition("Drawn", "Rest").Unless(HumanoidParameters::bowCharge);
        return graph.Build();
    }();
    return baked;
}

} // namespace

SceneObject& AddOrcBow(SceneObject& grip) {
    MeshRenderer& renderer = AddModel(grip, "Bow", OrcBowMesh());
    SceneObject& bow = renderer.Object();
    // The string's bones are not children of the stave, whose scaling would distort them; KeyDraw
    // moves them along with the tips instead. The names are those its clips use.
    renderer.bones = {bow.AddChild("Stave"), bow.AddChild("UpperString", BowTip),
                      bow.AddChild("LowerString", BowTip * Vector3{1, -1, 1})};
    bow.Add<Animator>(OrcBowGraph());
    return bow;
}

} // namespace Halvesk
