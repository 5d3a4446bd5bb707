/*
 * Builds a winged creature as one mesh on bones, once in full and once plainer for its shadow, and
 * lays out the joint objects that move it. The drawing helpers choose a bone and give their shapes
 * in that bone's own space, so their coordinates rely on where FlyerRig puts the joints. ParentOf
 * repeats the rig's hierarchy as data for a ragdoll, so a change to what hangs from what has to be
 * made in both.
 */
#include "content/models/enemies/FlyerModel.h"

#include "content/models/Palette.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/Strings.h"

namespace Halvesk {
namespace {

// Passed to the shadow's builder as the bound for leaving out detail; raising it makes the shadow
// plainer.
constexpr float FinestFlyerDetailInShadow = 0.8f;

MeshBuilder On(const MeshBuilder& builder, FlyerBone bone) {
    // The enum's value is the bone's index in the mesh, and JointRig indexes its joints by the
    // same value, so reordering FlyerBone renumbers both together.
    return builder.OnBone(static_cast<int>(bone));
}

void DrawHead(const MeshBuilder& builder, const FlyerLook& look) {
    const Paint skin = Paint(look.skin).Mottled(0.1f);
    const MeshBuilder head = On(builder, FlyerBone::Head);
    const MeshBuilder jaw = On(builder, FlyerBone::Jaw);
    const Paint eye = Paint(look.isBat ? Palette::Flame : Palette::Amber).Glowing();
    // A bat's head is finished inside this branch, which returns early, so anything that both
    // kinds need has to come before it. Being a bat also rules out the dragon's extra horns
    // further down.
    if (look.isBat) {
        // A blunt snout under great ears.
        head.Ellipsoid({0, 0.05f, 0.1f}, {0.42f, 0.38f, 0.42f}, skin, 8);
        head.TaperedBox({0, -0.08f, 0.32f}, {0.3f, 0.22f}, {0.2f, 0.14f}, 0.22f, skin);
        jaw.TaperedBox({0, -0.04f, 0.12f}, {0.24f, 0.18f}, {0.16f, 0.1f}, 0.24f, Paint(look.belly).Mottled(0.1f));
        // Shapes in this loop are written once, at positive X, and BothSides supplies the opposite
        // half.
        for (const MeshBuilder& half : head.BothSides()) {
            half.Sheet({{0.12f, 0.25f, 0.05f}, {0.5f, 0.95f, -0.1f}, {0.38f, 0.35f, -0.15f}}, Paint(look.membrane));
            half.At({0.15f, 0.12f, 0.38f}).Box({}, {0.09f, 0.06f, 0.04f}, eye);
            half.Cone({0.08f, -0.14f, 0.46f}, {0.08f, -0.26f, 0.46f}, 0.03f, Palette::Bone, 3);
        }
        return;
    }
    // A long, flat skull with swept horns, and a snout of teeth.
    head.BevelledBox({0, 0.05f, 0.05f}, {0.55f, 0.42f, 0.6f}, 0.12f, skin);
    head.TaperedBox({0, -0.05f, 0.3f}, {0.38f, 0.28f}, {0.22f, 0.16f}, 0.75f, skin, {0, 0.02f});
    jaw.TaperedBox({0, -0.06f, 0.1f}, {0.3f, 0.22f}, {0.16f, 0.1f}, 0.7f, Paint(look.belly).Mottled(0.1f));
    jaw.Box({0, 0.02f, 0.4f}, {0.18f, 0.03f, 0.5f}, Palette::Blood.Shaded(0.5f));
    for (const MeshBuilder& half : head.BothSides()) {
        half.Tube({{{0.16f, 0.22f, -0.1f}, 0.09f}, {{0.28f, 0.42f, -0.45f}, 0.06f}, {{0.3f, 0.5f, -0.85f}, 0.01f}},
                  Palette::Bone, 4);
        half.At({0.2f, 0.14f, 0.3f}, Euler(0, 20, 0)).Box({}, {0.1f, 0.05f, 0.05f}, eye);
        if (look.isDragon) {
            half.Tube({{{0.22f, 0.1f, -0.05f}, 0.07f}, {{0.42f, 0.12f, -0.35f}, 0.04f}, {{0.5f, 0.2f, -0.6f}, 0.01f}},
                      Palette::Bone, 4);
        }
        for (int tooth = 0; tooth < 3; ++tooth) {
            // The teeth stand at 0.6, 0.74 and 0.88 along the snout. They belong to the head's
            // bone, so they stay with the skull when the jaw opens.
            const float z = 0.6f + 0.14f * static_cast<float>(tooth);
            half.Cone({0.09f, -0.12f, z}, {0.09f, -0.24f, z}, 0.03f, Palette::Bone, 3);
        }
    }
}

void DrawTrunk(const MeshBuilder& builder, const FlyerLook& look) {
    using namespace FlyerBuild;
    const Paint skin = Paint(look.skin).Mottled(0.1f);
    const Paint belly = Paint(look.belly).Mottled(0.08f);
    const MeshBuilder body = On(builder, FlyerBone::Body);
    body.Ellipsoid({0, 0, 0.1f}, {0.55f, 0.5f, 0.85f}, skin, 8);
    body.Ellipsoid({0, -0.18f, 0.2f}, {0.42f, 0.34f, 0.7f}, belly, 7);
    const MeshBuilder chest = On(builder, FlyerBone::Chest);
    chest.Ellipsoid({0, 0.05f, 0}, {0.68f, 0.62f, 0.8f}, skin, 8);
    chest.Ellipsoid({0, -0.2f, 0.15f}, {0.5f, 0.4f, 0.6f}, belly, 7);
    const MeshBuilder neck = On(builder, FlyerBone::Neck);
    // The rod starts 0.2 behind its joint, inside the chest, and ends just short of the head's
    // joint at {0, 0.25, 1.05}, inside the skull. Both ends stay buried, which hides the joins
    // when the neck bends.
    neck.TaperedRod({0, -0.05f, -0.2f}, {0, 0.2f, 0.95f}, look.isBat ? 0.38f : 0.32f, 0.24f, skin, 7);
    const MeshBuilder tail = On(builder, FlyerBone::Tail);
    const MeshBuilder tip = On(builder, FlyerBone::TailTip);
    const float tailScale = look.isBat ? 0.4f : 1;
    tail.TaperedRod({0, 0, 0.2f}, {0, 0, -TailLength * tailScale}, 0.34f, 0.2f, skin, 6);
    tip.TaperedRod({0, 0, 0}, {0, 0, -TailLength * tailScale}, 0.2f, 0.05f, skin, 5);
    if (!look.isBat) {
        // Spines down the back, and a spade at the end of the tail.
        for (int spine = 0; spine < 4; ++spine) {
            // The points come at 0.5, 0.1, -0.3 and -0.7, each with its root 0.3 further forward,
            // so the spines sweep back towards the tail.
            const float z = 0.5f - 0.4f * static_cast<float>(spine);
            chest.Cone({0, 0.55f, z + 0.3f}, {0, 0.85f, z}, 0.1f, Palette::Bone, 3);
        }
        // Without the bat's scale the tail ends at -TailLength = -2 in this bone's space, so the
        // spade, from -1.7 to -2.6, straddles that end. Its numbers are fixed and have to be moved
        // by hand if TailLength changes.
        tip.Sheet({{0, 0, -1.7f}, {0.4f, 0, -2.1f}, {0, 0, -2.6f}, {-0.4f, 0, -2.1f}}, Paint(look.membrane));
    }
    if (look.isDragon) {
        for (int spine = 0; spine < 4; ++spine) {
            const float z = 0.8f - 0.22f * static_cast<float>(spine);
            // The neck slopes down towards the chest, so each spine further back, at 0.8, 0.58,
            // 0.36 and 0.14, has its root 0.04 lower to stay on the skin.
            neck.Cone({0, 0.28f - 0.04f * static_cast<float>(spine), z}, {0, 0.5f, z - 0.2f}, 0.07f, Palette::Bone, 3);
            const float back = -0.2f - 0.45f * static_cast<float>(spine);
            tail.Cone({0, 0.25f, back + 0.2f}, {0, 0.5f, back}, 0.08f, Palette::Bone, 3);
        }
    }
}

/// The arm and the hand of one wing, each carrying its share of the membrane. `side` is the sign of X.
void DrawWing(const MeshBuilder& builder, const FlyerLook& look, float side, FlyerBone arm, FlyerBone hand) {
    using namespace FlyerBuild;
    const Paint skin = Paint(look.skin).Mottled(0.1f);
    const Paint membrane = Paint(look.membrane).Mottled(0.12f);
    const MeshBuilder upper = On(builder, arm);
    // The rod ends exactly where FlyerRig puts the wing tip's joint, at ArmLength to the side and
    // 0.2 forward. The ball drawn on the hand's bone, 0.16 against the rod's 0.12, covers the join
    // as the wing folds.
    upper.TaperedRod({0, 0, 0}, {side * ArmLength, 0, 0.2f}, 0.2f, 0.12f, skin, 5);
    upper.Sheet({{0, 0, 0.2f}, {side * ArmLength, 0, 0.3f}, {side * ArmLength, 0, -1.3f}, {0, 0, -1.7f}}, membrane);
    const MeshBuilder lower = On(builder, hand);
    lower.Sphere({}, 0.16f, skin, 5);
    lower.Cone({0, 0.05f, 0.05f}, {side * 0.15f, 0.1f, 0.45f}, 0.06f, Palette::Bone, 3);
    // The two finger ends serve both the rods and the sheet below, so moving one takes the
    // membrane with it. With a HandLength of 3.6 the rear finger ends 3.6 * 0.55 = 1.98 out to the
    // side.
    const Vector3 fingerTip{side * HandLength, 0, -0.6f};
    const Vector3 fingerBack{side * HandLength * 0.55f, 0, -1.9f};
    lower.TaperedRod({}, fingerTip, 0.1f, 0.03f, skin, 4);
    lower.TaperedRod({}, fingerBack, 0.08f, 0.03f, skin, 4);
    lower.Sheet({{0, 0, 0.3f}, fingerTip, fingerBack, {0, 0, -1.3f}}, membrane);
}

void DrawLeg(const MeshBuilder& builder, const FlyerLook& look, float side, FlyerBone bone) {
    const Paint skin = Paint(look.skin).Mottled(0.1f);
    const MeshBuilder leg = On(builder, bone);
    // Tucked back along the belly in flight.
    leg.TaperedRod({}, {side * 0.05f, -0.45f, -0.45f}, 0.18f, 0.1f, skin, 5);
    for (const float spread : {-0.1f, 0.0f, 0.1f}) {
        // The claws start where the leg ends and fan out, from 0.1 apart at the root to 0.15 at
        // the point.
        leg.Cone({side * 0.05f + spread, -0.45f, -0.45f}, {side * 0.05f + spread * 1.5f, -0.5f, -0.75f}, 0.04f,
                 Palette::Charcoal, 3);
    }
}

SharedMesh BuildFlyer(const MeshBuilder& builder, const FlyerLook& look) {
    DrawHead(builder, look);
    DrawTrunk(builder, look);
    // The sign and the bones have to agree: left is negative X, as in FlyerRig, or the wing would
    // stretch across the body.
    DrawWing(builder, look, -1, FlyerBone::LeftWing, FlyerBone::LeftWingTip);
    DrawWing(builder, look, 1, FlyerBone::RightWing, FlyerBone::RightWingTip);
    DrawLeg(builder, look, -1, FlyerBone::LeftLeg);
    DrawLeg(builder, look, 1, FlyerBone::RightLeg);
    return builder.Build();
}

} // namespace

FlyerRig::FlyerRig(SceneObject& figure) {
    using namespace FlyerBuild;
    const FlyerRig& rig = *this;
    // A parent has to be joined before its children, because looking it up dereferences a pointer
    // that is null until then. Positions are relative to the parent, so the head rests at -0.5 +
    // 1.2 + 0.7 + 1.05 = 2.45 along the figure's Z.
    Join(FlyerBone::Body, figure, {0, 0, -0.5f});
    Join(FlyerBone::Chest, rig[FlyerBone::Body], {0, 0.1f, 1.2f});
    Join(FlyerBone::Neck, rig[FlyerBone::Chest], {0, 0.2f, 0.7f});
    Join(FlyerBone::Head, rig[FlyerBone::Neck], {0, 0.25f, 1.05f});
    Join(FlyerBone::Jaw, rig[FlyerBone::Head], {0, -0.12f, 0.2f});
    Join(FlyerBone::Tail, rig[FlyerBone::Body], {0, 0, -0.7f});
    Join(FlyerBone::TailTip, rig[FlyerBone::Tail], {0, 0, -TailLength});
    Join(FlyerBone::LeftWing, rig[FlyerBone::Chest], {-0.5f, 0.3f, 0.1f});
    Join(FlyerBone::LeftWingTip, rig[FlyerBone::LeftWing], {-ArmLength, 0, 0.2f});
    Join(FlyerBone::RightWing, rig[FlyerBone::Chest], {0.5f, 0.3f, 0.1f});
    Join(FlyerBone::RightWingTip, rig[FlyerBone::RightWing], {ArmLength, 0, 0.2f});
    Join(FlyerBone::LeftLeg, rig[FlyerBone::Body], {-0.35f, -0.3f, 0.1f});
    Join(FlyerBone::RightLeg, rig[FlyerBone::Body], {0.35f, -0.3f, 0.1f});
}

std::optional<FlyerBone> FlyerRig::ParentOf(FlyerBone bone) {
    using enum FlyerBone;
    // Twelve rows cover the thirteen bones less Body. A new bone needs a row here, a larger size
    // and a Join in the constructor. A size larger than the rows given would fill up with pairs of
    // Body and Body, making the body its own parent.
    constexpr std::array<std::pair<FlyerBone, FlyerBone>, 12> parents{{{Chest, Body},
                                                                       {Neck, Chest},
                                                                       {Head, Neck},
                                                                       {Jaw, Head},
                                                                       {Tail, Body},
                                                                       {TailTip, Tail},
                                                                       {LeftWing, Chest},
                                                                       {LeftWingTip, LeftWing},
                                                                       {RightWing, Chest},
                                                                       {RightWingTip, RightWing},
                                                                       {LeftLeg, Body},
                                                                       {RightLeg, Body}}};
    for (const auto& [child, parent] : parents) {
        if (child == bone) {
            return parent;
        }
    }
    // Body is the one bone without a row, so it ends up here as the root.
    return std::nullopt;
}

// Both meshes come from the same drawing code and look, and only the builder differs. Their bone
// numbers therefore match, and one rig can move the creature and its shadow alike.
FlyerModel::FlyerModel(const FlyerLook& look)
    : CreatureModel{.mesh = BuildFlyer({}, look),
                    .shadowMesh = BuildFlyer(MeshBuilder().WithoutDetailUnder(FinestFlyerDetailInShadow), look)} {}

} // namespace Halvesk
