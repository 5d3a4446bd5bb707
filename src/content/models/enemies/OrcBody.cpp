/*
 * Draws an orc's bare body, leather trousers and boots onto the bones of the humanoid rig.
 * DrawOrcBody does head and trunk once and the limbs once for each side, and BuildFigure lays
 * armour and headgear over them. The look's armour already matters here, as it decides how much of
 * the chest is modelled.
 */
#include "content/models/Palette.h"
#include "content/models/enemies/HumanoidModel.h"

namespace Halvesk {
namespace {

void DrawOrcHead(const HumanoidDraft& draft) {
    const MeshBuilder head = draft.On(Bone::Head);
    const Color shade = draft.look.skin.Shaded(0.72f);

    head.BevelledBox({0, 0.42f, 0.05f}, {0.74f, 0.66f, 0.76f}, 0.17f, draft.Skin());
    head.BevelledBox({0, 0.08f, 0.22f}, {0.8f, 0.32f, 0.68f}, 0.11f, draft.Skin());
    // The mouth straddles the jaw's upper face at y 0.24 and comes out 0.08 ahead of the skull's
    // front at z 0.43.
    head.Box({0, 0.245f, 0.43f}, {0.54f, 0.07f, 0.16f}, Palette::Blood.Shaded(0.45f));
    head.TaperedBox({0, 0.3f, 0.46f}, {0.26f, 0.16f}, {0.1f, 0.04f}, 0.2f, shade, {0, -0.03f});
    for (const MeshBuilder& half : head.BothSides()) {
        // The brow rises from 0.52 at the nose to 0.62 at the temple, which makes the scowl.
        half.Beam({0.02f, 0.52f, 0.44f}, {0.34f, 0.62f, 0.39f}, {0.15f, 0.11f}, shade);
        half.At({0.18f, 0.465f, 0.42f}, Euler(0, 8, 14))
            .Box({}, {0.16f, 0.075f, 0.05f}, Paint(Palette::Flame).Glowing());
        half.Tube({{{0.25f, 0.16f, 0.52f}, 0.075f}, {{0.32f, 0.33f, 0.62f}, 0.06f}, {{0.34f, 0.54f, 0.62f}, 0}},
                  Palette::Bone, 4);
        half.Cone({0.08f, 0.22f, 0.52f}, {0.08f, 0.32f, 0.53f}, 0.04f, Palette::Bone, 3);
        half.Scaled({1, 1, 0.5f}).Cone({0.32f, 0.42f, 0}, {0.8f, 0.68f, -0.3f}, 0.16f, draft.Skin(), 4);
    }
}

void DrawOrcTrunk(const HumanoidDraft& draft) {
    const MeshBuilder chest = draft.AroundTrunk(Bone::Chest);
    chest.Lathe({{0.54f, -0.15f}, {0.62f, 0.22f}, {0.8f, 0.72f}, {0.78f, 1.02f}, {0.36f, 1.3f}}, draft.Skin());
    // Only a harness leaves the chest muscles to be seen; with other armour the plain trunk is
    // enough.
    if (draft.look.armour == HumanoidLook::Armour::Harness) {
        for (const MeshBuilder& half : chest.BothSides()) {
            half.At({0.3f, 0.78f, 0.6f}, Euler(8, 14, 0)).BevelledBox({}, {0.56f, 0.42f, 0.36f}, 0.1f, draft.Skin());
        }
    }
}

void DrawOrcLimbs(const HumanoidDraft& draft, const HumanoidBuild::Side& side) {
    using namespace HumanoidBuild;
    // Limbs take 0.6 of the girth's change, so girth 1.5 gives 1.3. Lengths stay as they are, to
    // match the rig's joints.
    const Vector3 bulk{0.4f + 0.6f * draft.look.girth, 1, 0.4f + 0.6f * draft.look.girth};
    const auto limb = [&](Bone bone) { return draft.On(bone, side).Scaled(bulk); };

    limb(side.upperArm)
        .Lathe({{0.18f, -UpperArmLength - 0.06f}, {0.28f, -0.4f}, {0.33f, 0}, {0.18f, 0.24f}}, draft.Skin(), 6);
    const MeshBuilder forearm = limb(side.forearm);
    forearm.Lathe({{0.16f, -0.62f}, {0.25f, -0.16f}, {0.17f, 0.1f}}, draft.Skin(), 6);
    // Centred on the grip's joint, so that whatever is held there passes through the fist.
    forearm.BevelledBox({0, -ForearmLength, 0}, {0.34f, 0.38f, 0.38f}, 0.09f, draft.Skin());

    limb(side.thigh).Lathe({{0.23f, -ThighLength - 0.06f}, {0.34f, -0.3f}, {0.28f, 0.12f}}, Palette::DarkLeather, 6);
    const MeshBuilder shin = limb(side.shin);
    shin.Lathe({{0.17f, -ShinLength}, {0.25f, -0.2f}, {0.19f, 0.1f}}, draft.Skin(), 6);
    // The fur must stay wider than the shin beneath: at height -0.42 it has 0.24 against about
    // 0.216.
    shin.Lathe({{0.2f, -ShinLength - 0.04f}, {0.24f, -0.42f}, {0.3f, -0.3f}}, Paint(Palette::Fur).Mottled(0.1f), 6);
    // The base is the sole, one ankle height below the joint.
    limb(side.foot).TaperedBox({0, -AnkleHeight, 0.14f}, {0.42f, 0.76f}, {0.34f, 0.42f}, 0.28f, Palette::DarkLeather,
                               {0, -0.13f});
}

} // namespace

void DrawOrcBody(const HumanoidDraft& draft) {
    DrawOrcHead(draft);
    DrawOrcTrunk(draft);
    for (const HumanoidBuild::Side& side : HumanoidBuild::Sides) {
        DrawOrcLimbs(draft, side);
    }
}

} // namespace Halvesk
