/*
 * Builds the witch, her animations and her cauldron. The mesh is drawn on numbered bones, AddWitch
 * makes the matching objects, and the clips reach those objects by name. So WitchBone, the list of
 * bones in AddWitch and the names in the clips must change together. The animator rests in
 * "Elven_Idle", leaves it for a gesture when that gesture's flag is set, and then returns.
 */
#include "content/models/archery/WitchModel.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "content/models/ParticlePresets.h"

namespace Halvesk {
namespace {

// The values are indices into `model.bones`, so their order must match the list in AddWitch.
enum WitchBone { Skirt, Torso, Head, StaffArm, FreeArm };

constexpr Color robe = Palette::Purple;
constexpr Color hatFelt = Palette::Purple.Shaded(0.55f);
constexpr Color hair = Color::Hex(0xD8632C);
constexpr Color brew = Color::Hex(0x7CF060);
// Measured from the shoulder, the origin of the staff arm's bone. AddWitch uses `orb` too, so the
// particles stay on the orb if the staff changes.
constexpr Vector3 staffHand{0.28f, -0.55f, 0.62f};
constexpr Vector3 orb = staffHand + Vector3{0, 1.75f, 0};

void BuildGown(const MeshBuilder& skirt, const MeshBuilder& torso) {
    skirt.Lathe({{0.78f, 0.14f}, {0.5f, 1.1f}, {0.36f, 1.85f}, {0.25f, 2.15f}}, Paint(robe).Mottled(), 10);
    skirt.Lathe({{0.82f, 0}, {0.78f, 0.15f}}, Palette::Gold, 10);
    // The belt hides the seam between the two bones: the skirt ends at 2.15, where AddWitch places
    // the torso, and the belt spans 2.04 to 2.17.
    skirt.Rod({0, 2.04f, 0}, {0, 2.17f, 0}, 0.3f, Palette::DarkLeather, 10);
    skirt.Box({0, 2.1f, 0.3f}, {0.15f, 0.17f, 0.05f}, Paint(Palette::Gold).Shiny());
    skirt.Sphere({-0.36f, 1.85f, 0.2f}, 0.11f, Paint(brew).Glowing(0.6f), 6);

    // Flattens the body from front to back. The brooch and the neck use the unscaled torso, so
    // that they stay round.
    const MeshBuilder chest = torso.Scaled({1, 1, 0.78f});
    chest.Lathe({{0.26f, 0}, {0.38f, 0.48f}, {0.34f, 0.72f}}, robe, 8);
    chest.Lathe({{0.52f, 0.56f}, {0.42f, 0.8f}, {0.13f, 0.9f}}, hatFelt, 8);
    torso.Sphere({0, 0.66f, 0.37f}, 0.06f, Paint(Palette::Teal).Glowing(), 5);
    torso.Rod({0, 0.85f, 0}, {0, 1.02f, 0}, 0.085f, Palette::Skin);
}

void BuildWitchHead(const MeshBuilder& head) {
    head.Ellipsoid({0, 0.24f, 0.02f}, {0.22f, 0.28f, 0.23f}, Palette::Skin, 10);
    head.Cone({0, 0.23f, 0.2f}, {0, 0.18f, 0.31f}, 0.04f, Palette::Skin.Shaded(0.93f), 4);
    head.Box({0, 0.1f, 0.205f}, {0.1f, 0.025f, 0.03f}, Palette::Red);
    head.Ellipsoid({0, 0.02f, -0.14f}, {0.28f, 0.55f, 0.2f}, Paint(hair).Mottled());
    for (const MeshBuilder& side : head.BothSides()) {
        side.Ellipsoid({0.09f, 0.28f, 0.205f}, {0.05f, 0.032f, 0.03f}, Palette::Snow, 6);
        side.Sphere({0.088f, 0.28f, 0.225f}, 0.022f, Palette::Pine, 6);
        side.Beam({0.04f, 0.34f, 0.235f}, {0.15f, 0.355f, 0.19f}, {0.018f, 0.018f}, hair.Shaded(0.6f));
        // The ears reach out to x = 0.44, well past the hair, which is 0.28 wide to either side.
        side.Cone({0.19f, 0.24f, 0.02f}, {0.44f, 0.37f, -0.04f}, 0.06f, Palette::Skin, 4);
        side.Tube({{{0.17f, 0.42f, 0.06f}, 0.07f}, {{0.23f, 0.05f, 0.08f}, 0.07f}, {{0.24f, -0.4f, 0.3f}, 0.02f}}, hair,
                  5);
    }

    // The hat is drawn upright in a tilted space of its own, so brim, cone and band lean as one.
    const MeshBuilder hat = head.At({0, 0.44f, -0.02f}, Euler(-12, 0, 6));
    hat.Lathe({{0.66f, -0.02f}, {0.64f, 0.01f}, {0.26f, 0.07f}}, hatFelt, 12);
    hat.Tube(
        {{{0, 0.04f, 0}, 0.27f}, {{0, 0.5f, -0.03f}, 0.14f}, {{0.08f, 0.8f, -0.1f}, 0.07f}, {{0.3f, 0.92f, -0.16f}, 0}},
        hatFelt, 8);
    // The band tapers with the cone but is slightly wider. At y = 0.18 the cone's radius is about
    // 0.23 and the band's 0.25.
    hat.TaperedRod({0, 0.06f, 0}, {0, 0.18f, 0}, 0.28f, 0.25f, Palette::Gold, 8);
}

void BuildSleeve(const MeshBuilder& arm, const Vector3& elbow, const Vector3& hand) {
    // The sleeve ends at 80% of the way from elbow to hand and widens from 0.11 to 0.17, a flared
    // cuff with the hand in front of it.
    arm.Tube({{{}, 0.12f}, {elbow, 0.11f}, {Lerp(elbow, hand, 0.8f), 0.17f}}, robe);
    arm.Sphere(hand, 0.09f, Palette::Skin, 6);
}

SharedMesh WitchMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& witch) {
        BuildGown(witch.OnBone(Skirt), witch.OnBone(Torso));
        BuildWitchHead(witch.OnBone(Head));
        BuildSleeve(witch.OnBone(FreeArm), {-0.16f, -0.6f, 0}, {0, -0.85f, 0.5f});

        const MeshBuilder arm = witch.OnBone(StaffArm);
        BuildSleeve(arm, {0.2f, -0.58f, 0.05f}, staffHand);
        // The staff just reaches the ground: with the torso at 2.15 and the shoulder at 0.66, the
        // hand is at 2.15 + 0.66 - 0.55 = 2.26, and the foot 2.25 below it. The upper rings curl
        // around the orb and end in a point.
        arm.Tube({{staffHand + Axis::Down * 2.25f, 0.035f},
                  {staffHand, 0.045f},
                  {orb + Vector3{0, -0.35f, 0}, 0.06f},
                  {orb + Vector3{0.22f, -0.08f, 0}, 0.05f},
                  {orb + Vector3{0.14f, 0.22f, 0}, 0.04f},
                  {orb + Vector3{-0.14f, 0.24f, 0}, 0}},
                 Palette::DarkWood, 5);
        arm.Lump(orb, Vector3{0.14f}, Paint(Palette::Ice).Glowing());
    });
    return mesh;
}

AnimationClip WitchIdle() {
    // WitchGraph refers to this state by its name, so the two must agree.
    return AnimationClip("Elven_Idle", 4, AnimationClip::Loops)
        .Swing("Torso", {1.5f, 0, 1})
        .Swing("Head", {2, 6, 0}, 0.3f)
        .Swing("FreeArm", {4, 0, 0}, 0.1f);
}

/// From rest into a pose, held for a while, and back.
AnimationClip Gesture(std::string name, float seconds, const std::vector<AnimationClip::BoneAngles>& pose) {
    // Copying the pose gives the rest the same bones, with their angles set to zero.
    std::vector<AnimationClip::BoneAngles> rest = pose;
    for (AnimationClip::BoneAngles& bone : rest) {
        bone.angles = {};
    }
    // Times are shares of the clip's length. "Learn" lasts 2 seconds, so it reaches its pose at
    // 0.5, holds it until 1.4 and is back at rest at 2.
    return AnimationClip(std::move(name), seconds).Pose(0, rest).Pose(0.25f, pose).Pose(0.7f, pose).Pose(1, rest);
}

AnimatorGraphRef WitchGraph() {
    // Looks the particles up when the clip plays, since the graph is shared and can't refer to one
    // witch's objects. The result is used without a check, so AddWitch must keep a child of this
    // name.
    const auto sparkle = [](SceneObject& witch) { witch.FindChild("Sparkle")->Get<ParticleSystem>()->Play(); };
    const std::pair<const char*, AnimationClip> gestures[] = {
        {"isLearning",
         Gesture("Learn", 2, {{"StaffArm", {-22, 0, 14}}, {"FreeArm", {-100, 0, -30}}, {"Head", {-14, 0, 0}}})
             .At(0.25f, sparkle)},
        {"isUsing", Gesture("Use", 1.6f, {{"Torso", {14, 0, 0}}, {"Head", {12, 0, 0}}, {"FreeArm", {-40, -45, 0}}})},
        {"cannotLearn", Gesture("CannotLearn", 1.4f, {{"Head", {8, 0, 0}}}).Swing("Head", {0, 28, 0}, 0, 3)},
        {"cannotUse", Gesture("CannotUse", 1.4f, {{"FreeArm", {-85, 0, 0}}}).Swing("FreeArm", {0, 16, 0}, 0, 4)},
    };

    AnimatorGraph graph;
    AnimatorLayer& body = graph.AddLayer();
    body.State(WitchIdle());
    for (const auto& [flag, clip] : gestures) {
        body.State(clip);
        body.Transition("Elven_Idle", clip.Name()).When(flag);
        // The way back has no condition, so no flag is needed to return to idle.
        body.Transition(clip.Name(), "Elven_Idle");
    }
    return graph.Build();
}

} // namespace

Animator& AddWitch(SceneObject& parent, const Vector3& position) {
    MeshRenderer& model = AddModel(parent, "Witch", WitchMesh(), position);
    SceneObject& witch = model.Object();
    SceneObject& torso = witch.AddChild("Torso", {0, 2.15f, 0});
    // The arms and the head hang from the torso, so they follow when it sways or bows.
    SceneObject& staffArm = torso.AddChild("StaffArm", {0.38f, 0.66f, 0});
    model.bones = {witch, torso, torso.AddChild("Head", {0, 0.96f, 0}), staffArm,
                   torso.AddChild("FreeArm", {-0.38f, 0.66f, 0})};

    AddParticles(staffArm, "Glow", Particles::Halo(Palette::Ice, 0.9f), orb);
    // Stays quiet until the "Learn" clip starts it.
    AddParticles(staffArm, "Sparkle", Particles::Sparks(Palette::Flame, 1), orb).playsWhenEnabled = false;
    // Witches share one graph, but each gets an Animator of her own.
    static const AnimatorGraphRef graph = WitchGraph();
    return witch.Add<Animator>(graph);
}

void AddWitchesCauldron(SceneObject& parent, const Vector3& position) {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& pot) {
        pot.Lathe({{0.35f, 0.4f}, {0.75f, 0.65f}, {0.82f, 1.05f}, {0.66f, 1.4f}}, Palette::DarkIron, 10);
        pot.Torus({0, 1.42f, 0}, 0.68f, 0.08f, Palette::Iron, 10);
        // The brew's radius of 0.62 is larger than the rim's opening, 0.68 - 0.08 = 0.6, so no gap
        // shows around it.
        pot.Rod({0, 1.38f, 0}, {0, 1.44f, 0}, 0.62f, Paint(brew).Glowing(), 10);
        for (float turn = 0; turn < 360; turn += 120) {
            const MeshBuilder side = pot.At({}, Euler(0, turn, 0));
            side.TaperedRod({0, 0.65f, 0.55f}, {0, 0, 0.72f}, 0.1f, 0.05f, Palette::DarkIron);
            // The log points away from its leg, and so lies midway between the other two.
            side.Rod({0, 0.15f, 0}, {0, 0.08f, -0.8f}, 0.09f, Palette::Bark);
        }
    });
    SceneObject& cauldron = AddModel(parent, "Cauldron", mesh, position).Object();
    AddParticles(cauldron, "Fire", Particles::Fire(0.45f), {0, 0.15f, 0}).box = {0.7f, 0, 0.7f};
    // The fumes start just above the brew, whose surface is at 1.44, and take a thin tint of its
    // colour.
    AddParticles(cauldron, "Fumes", Particles::Smoke(0.45f), {0, 1.5f, 0}).color = brew.WithAlpha(0.3f);
}

} // namespace Halvesk
