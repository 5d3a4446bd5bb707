/*
 * Builds a wolf: its joints in WolfRig, and in WolfModel a mesh on those joints with a coarser one
 * for shadows. BuildWolf draws head, trunk and four legs through builders derived from the same
 * one, and calls Build once they are all in. The table of legs drives both the drawing and the
 * rig, so the two agree on which bones make up a leg. The meshes depend on the look, the rig does
 * not.
 */
#include "content/models/enemies/WolfModel.h"

#include "content/models/Palette.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/Strings.h"

namespace Halvesk {
namespace {

// Handed to WithoutDetailUnder for the shadow's mesh alone; the visible one keeps its full detail.
constexpr float FinestWolfDetailInShadow = 0.8f;

// One leg's place on the body and its bones from the hip down.
struct Leg {
    float side; ///< The sign of X.
    bool isFront;
    WolfBone leg, shin, paw;
};

constexpr std::array<Leg, 4> Legs{{
    {-1, true, WolfBone::FrontLeftLeg, WolfBone::FrontLeftShin, WolfBone::FrontLeftPaw},
    {1, true, WolfBone::FrontRightLeg, WolfBone::FrontRightShin, WolfBone::FrontRightPaw},
    {-1, false, WolfBone::BackLeftLeg, WolfBone::BackLeftShin, WolfBone::BackLeftPaw},
    {1, false, WolfBone::BackRightLeg, WolfBone::BackRightShin, WolfBone::BackRightPaw},
}};

MeshBuilder On(const MeshBuilder& builder, WolfBone bone) {
    // The enum's value is the bone's number in the mesh, so reordering WolfBone also reorders the
    // bones a renderer must be given.
    return builder.OnBone(static_cast<int>(bone));
}

void DrawHead(const MeshBuilder& builder, const WolfLook& look) {
    const Paint fur = Paint(look.fur).Mottled(0.08f);
    const MeshBuilder head = On(builder, WolfBone::Head);
    head.BevelledBox({0, 0.06f, 0.05f}, {0.5f, 0.44f, 0.48f}, 0.12f, fur);
    head.TaperedBox({0, -0.06f, 0.26f}, {0.3f, 0.24f}, {0.18f, 0.14f}, 0.42f, fur, {0, 0.02f});
    head.At({0, 0.02f, 0.68f}).Box({}, {0.13f, 0.1f, 0.08f}, Palette::Charcoal);
    for (const MeshBuilder& half : head.BothSides()) {
        // The ears start at y 0.22, inside the skull, whose top is at 0.28, and lean outwards and
        // back.
        half.Cone({0.15f, 0.22f, -0.02f}, {0.2f, 0.52f, -0.08f}, 0.1f, fur, 3);
        half.At({0.14f, 0.12f, 0.27f}, Euler(0, 18, 0)).Box({}, {0.1f, 0.05f, 0.04f}, Paint(Palette::Flame).Glowing());
        half.Cone({0.07f, -0.1f, 0.58f}, {0.07f, -0.2f, 0.58f}, 0.025f, Palette::Bone, 3);
    }
    const MeshBuilder jaw = On(builder, WolfBone::Jaw);
    jaw.TaperedBox({0, -0.05f, 0.1f}, {0.22f, 0.26f}, {0.14f, 0.12f}, 0.36f, Paint(look.belly).Mottled(0.08f));
    jaw.Box({0, 0.0f, 0.26f}, {0.15f, 0.03f, 0.3f}, Palette::Blood.Shaded(0.5f));
}

void DrawTrunk(const MeshBuilder& builder, const WolfLook& look) {
    const Paint fur = Paint(look.fur).Mottled(0.08f);
    const Paint belly = Paint(look.belly).Mottled(0.08f);
    const MeshBuilder body = On(builder, WolfBone::Body);
    body.Ellipsoid({0, 0.04f, 0.2f}, {0.36f, 0.34f, 0.62f}, fur, 8);
    // The pale belly shows because it hangs lower than the fur: it reaches y -0.32, the body -0.3.
    // The chest's pair below works alike, with -0.44 against -0.42.
    body.Ellipsoid({0, -0.12f, 0.5f}, {0.28f, 0.2f, 0.5f}, belly, 7);
    const MeshBuilder chest = On(builder, WolfBone::Chest);
    chest.Ellipsoid({0, 0.06f, 0}, {0.44f, 0.48f, 0.58f}, fur, 8);
    chest.Ellipsoid({0, -0.16f, 0.18f}, {0.32f, 0.28f, 0.38f}, belly, 7);
    // A ruff of shaggy fur behind the head.
    for (int tuft = 0; tuft < 5; ++tuft) {
        // Five tufts from -0.36 to 0.36 in steps of 0.18. Their tips lie 1.2 times as far out, the
        // last at 0.432, so the ruff fans open.
        const float x = -0.36f + 0.18f * static_cast<float>(tuft);
        chest.Cone({x, 0.38f, 0.1f}, {x * 1.2f, 0.62f, -0.2f}, 0.13f, fur, 3);
    }
    const MeshBuilder neck = On(builder, WolfBone::Neck);
    neck.TaperedRod({0, -0.1f, -0.1f}, {0, 0.1f, 0.3f}, 0.34f, 0.26f, fur, 7);
    const MeshBuilder tail = On(builder, WolfBone::Tail);
    tail.Tube({{{0, 0, 0}, 0.1f}, {{0, -0.15f, -0.35f}, 0.17f}, {{0, -0.42f, -0.8f}, 0.06f}}, fur, 5);
}

void DrawLeg(const MeshBuilder& builder, const WolfLook& look, const Leg& leg) {
    using namespace WolfBuild;
    const Paint fur = Paint(look.fur).Mottled(0.08f);
    // Hind legs are the stouter ones. The shin starts at 0.75 of this and the upper leg ends at
    // 0.8, so a hind knee goes from 0.16 to 0.15 and the shin tucks into the leg above.
    const float thick = leg.isFront ? 0.16f : 0.2f;
    On(builder, leg.leg).TaperedRod({0, 0.12f, 0}, {0, -UpperLegLength, 0}, thick + 0.06f, thick * 0.8f, fur, 6);
    On(builder, leg.shin).TaperedRod({0, 0, 0}, {0, -LowerLegLength, 0}, thick * 0.75f, thick * 0.55f, fur, 5);
    const MeshBuilder paw = On(builder, leg.paw);
    paw.BevelledBox({0, -0.06f, 0.08f}, {0.2f, 0.12f, 0.28f}, 0.04f, Paint(look.belly).Mottled(0.1f));
    paw.Cone({0, -0.08f, 0.2f}, {0, -0.12f, 0.3f}, 0.05f, Palette::Charcoal, 3);
}

SharedMesh BuildWolf(const MeshBuilder& builder, const WolfLook& look) {
    DrawHead(builder, look);
    DrawTrunk(builder, look);
    for (const Leg& leg : Legs) {
        DrawLeg(builder.Scaled({leg.side, 1, 1}), look, leg);
    }
    return builder.Build();
}

} // namespace

// Joins parents before their children, since each lookup in the rig needs a joint that is already
// there. The body's joint lies towards the tail; the chest sits 1.05 ahead of it.
WolfRig::WolfRig(SceneObject& figure) {
    using namespace WolfBuild;
    const WolfRig& rig = *this;
    Join(WolfBone::Body, figure, {0, BodyHeight, -0.5f});
    Join(WolfBone::Chest, rig[WolfBone::Body], {0, 0.08f, 1.05f});
    Join(WolfBone::Neck, rig[WolfBone::Chest], {0, 0.28f, 0.45f});
    Join(WolfBone::Head, rig[WolfBone::Neck], {0, 0.16f, 0.42f});
    Join(WolfBone::Jaw, rig[WolfBone::Head], {0, -0.12f, 0.12f});
    Join(WolfBone::Tail, rig[WolfBone::Body], {0, 0.18f, -0.5f});
    for (const Leg& leg : Legs) {
        // Front legs hang from the chest and hind legs from the body, so they follow whichever
        // part moves.
        SceneObject& hip = leg.isFront ? rig[WolfBone::Chest] : rig[WolfBone::Body];
        const Vector3 place =
            leg.isFront ? Vector3{0.24f * leg.side, -0.3f, 0.12f} : Vector3{0.24f * leg.side, -0.16f, -0.2f};
        Join(leg.leg, hip, place);
        Join(leg.shin, rig[leg.leg], Axis::Down * UpperLegLength);
        // The paw's joint sits a little above the ground.
        const float hipHeight = BodyHeight + (leg.isFront ? 0.08f : 0) + place.y;
        // What remains of the hip's height once the upper leg and the paw are taken off. Front
        // hips are at BodyHeight + 0.08 - 0.3 and hind ones at BodyHeight - 0.16, so the front
        // shins come out 0.06 shorter and all four paws are level. The 0.08 repeats the chest's
        // lift above the body; change both together.
        Join(leg.paw, rig[leg.shin], Axis::Down * (hipHeight - PawHeight - UpperLegLength));
    }
}

// Draws the same wolf twice; only the builder's setting for detail differs.
WolfModel::WolfModel(const WolfLook& look)
    : CreatureModel{.mesh = BuildWolf({}, look),
                    .shadowMesh = BuildWolf(MeshBuilder().WithoutDetailUnder(FinestWolfDetailInShadow), look)} {}

} // namespace Halvesk
