/*
 * Draws an ogre's whole body, with its loincloth, onto the bones of the humanoid rig. DrawOgreBody
 * does the head and trunk once and the limbs once for each side. The trunk widens with the full
 * girth, the limbs with half of it. Shapes run past their joints into their neighbours, so that no
 * gap opens when a joint bends.
 */
#include "content/models/Palette.h"
#include "content/models/enemies/HumanoidModel.h"

namespace Halvesk {
namespace {

/// A small head sunk between the shoulders: a heavy brow, a jutting jaw with tusks, a flat nose and drooping ears.
void DrawOgreHead(const HumanoidDraft& draft) {
    const MeshBuilder head = draft.On(Bone::Head);
    const Color shade = draft.look.skin.Shaded(0.7f);

    head.BevelledBox({0, 0.36f, -0.02f}, {0.62f, 0.56f, 0.62f}, 0.16f, draft.Skin());
    head.BevelledBox({0, 0.06f, 0.16f}, {0.86f, 0.36f, 0.66f}, 0.12f, draft.Skin());
    head.Beam({-0.3f, 0.5f, 0.3f}, {0.3f, 0.5f, 0.3f}, {0.16f, 0.16f}, shade);
    head.TaperedBox({0, 0.28f, 0.3f}, {0.22f, 0.12f}, {0.16f, 0.24f}, 0.16f, shade, {0, 0.06f});
    // The mouth ends at z 0.51, just ahead of the jaw's front at 0.49; further back it would sink
    // into the jaw.
    head.Box({0, 0.16f, 0.47f}, {0.56f, 0.06f, 0.08f}, Palette::Blood.Shaded(0.4f));
    for (const MeshBuilder& half : head.BothSides()) {
        half.At({0.15f, 0.42f, 0.31f}, Euler(0, 10, 8)).Box({}, {0.13f, 0.06f, 0.05f}, Paint(Palette::Flame).Glowing());
        half.Cone({0.24f, 0.12f, 0.44f}, {0.28f, 0.42f, 0.5f}, 0.07f, Palette::Bone, 4);
        half.Cone({0.1f, 0.17f, 0.47f}, {0.1f, 0.26f, 0.48f}, 0.035f, Palette::Bone, 3);
        // The flattening also applies to the positions, so the ear's tip at z -0.3 lands at
        // -0.135.
        half.Scaled({1, 1, 0.45f}).Cone({0.3f, 0.38f, -0.1f}, {0.62f, 0.2f, -0.3f}, 0.13f, draft.Skin(), 4);
    }
    // Warts and a tuft of coarse hair.
    head.Lump({0.18f, 0.58f, 0.1f}, Vector3{0.06f}, shade, 3);
    head.Lump({-0.22f, 0.02f, 0.38f}, Vector3{0.05f}, shade, 5);
    head.Cone({0, 0.6f, -0.1f}, {0, 0.82f, -0.32f}, 0.12f, Palette::Charcoal, 4);
}

/// A barrel of a chest over a great hanging belly, and a hunched back.
void DrawOgreTrunk(const HumanoidDraft& draft) {
    const MeshBuilder chest = draft.AroundTrunk(Bone::Chest);
    chest.Lathe({{0.6f, -0.2f}, {0.86f, 0.2f}, {0.92f, 0.62f}, {0.84f, 0.98f}, {0.5f, 1.24f}, {0.3f, 1.32f}},
                draft.Skin(), 9);
    // The belly reaches z 0.92, which the trunk's flattening turns into 0.66. The chest behind it
    // reaches about 0.62 at that height, so the belly hangs out in front.
    chest.Ellipsoid({0, 0.22f, 0.3f}, {0.72f, 0.62f, 0.62f}, draft.Skin(), 9);
    chest.Lump({0, 1.02f, -0.46f}, {0.62f, 0.36f, 0.36f}, draft.Skin(), 7);
    for (const MeshBuilder& half : chest.BothSides()) {
        half.At({0.34f, 0.8f, 0.56f}, Euler(10, 16, 0)).BevelledBox({}, {0.56f, 0.36f, 0.3f}, 0.12f, draft.Skin());
        // The chest's frame stretches with girth just as the shoulder joints move, so these lumps
        // stay over the joints at any width.
        half.Lump({0.74f, 1.08f, 0}, {0.34f, 0.3f, 0.36f}, draft.Skin(), 9);
    }

    // A loincloth on a rope belt.
    const MeshBuilder hips = draft.AroundTrunk(Bone::Hips);
    hips.Lathe({{0.72f, -0.3f}, {0.74f, 0.2f}}, draft.Cloth(), 8);
    hips.Torus({0, 0.16f, 0}, 0.75f, 0.06f, Palette::Leather, 10);
    for (const float turn : {0.0f, 180.0f}) {
        // The turn has to come before the offset: it carries the second flap round to the back,
        // where its tilt again swings the hem away from the legs.
        hips.At({}, Euler(0, turn, 0))
            .At({0, 0.1f, 0.66f}, Euler(-10, 0, 0))
            .Extrude({{-0.3f, 0}, {0.3f, 0}, {0.26f, -0.8f}, {0.04f, -0.7f}, {-0.08f, -0.9f}, {-0.28f, -0.72f}}, 0.05f,
                     draft.look.cloth.Shaded(0.85f));
    }
}

/// Long arms with huge fists, and short legs like tree stumps on broad bare feet.
void DrawOgreLimbs(const HumanoidDraft& draft, const HumanoidBuild::Side& side) {
    using namespace HumanoidBuild;
    const float girth = draft.look.girth;
    // Half of the girth's change reaches the limbs: girth 1.4 gives 1.2. Y stays 1, because a
    // stretched limb would no longer end at the next joint.
    const Vector3 bulk{0.5f + 0.5f * girth, 1, 0.5f + 0.5f * girth};
    const auto limb = [&](Bone bone) { return draft.On(bone, side).Scaled(bulk); };

    limb(side.upperArm)
        .Lathe({{0.22f, -UpperArmLength - 0.08f}, {0.34f, -0.42f}, {0.4f, -0.05f}, {0.24f, 0.24f}}, draft.Skin(), 7);
    const MeshBuilder forearm = limb(side.forearm);
    forearm.Lathe({{0.22f, -0.64f}, {0.3f, -0.2f}, {0.22f, 0.1f}}, draft.Skin(), 7);
    // The wristband barely clears the arm: at height -0.38 its radius is 0.27 and the arm's about
    // 0.267. A thicker forearm needs a wider band.
    forearm.Lathe({{0.25f, -0.62f}, {0.27f, -0.38f}}, Palette::Leather, 7);
    forearm.BevelledBox({0, -ForearmLength - 0.02f, 0}, {0.44f, 0.46f, 0.46f}, 0.12f, draft.Skin());
    for (const float x : {-0.13f, 0.0f, 0.13f}) {
        // The last argument follows from x, so the three knuckles get different numbers.
        forearm.Lump({x, -ForearmLength - 0.2f, 0.16f}, Vector3{0.08f}, draft.look.skin.Shaded(0.8f),
                     static_cast<int>(x * 100));
    }

    limb(side.thigh).Lathe({{0.3f, -ThighLength - 0.06f}, {0.4f, -0.34f}, {0.34f, 0.12f}}, draft.Skin(), 7);
    const MeshBuilder shin = limb(side.shin);
    shin.Lathe({{0.26f, -ShinLength - 0.02f}, {0.32f, -0.3f}, {0.27f, 0.08f}}, draft.Skin(), 7);
    shin.Lathe({{0.29f, -ShinLength + 0.06f}, {0.31f, -ShinLength + 0.26f}}, Paint(Palette::Fur).Mottled(0.1f), 7);
    const MeshBuilder foot = limb(side.foot);
    // The base lies at the sole, on the ground at rest. The top is shifted back by 0.14, to z
    // 0.02, which brings it under the ankle.
    foot.TaperedBox({0, -AnkleHeight, 0.16f}, {0.5f, 0.8f}, {0.4f, 0.44f}, 0.3f, draft.Skin(), {0, -0.14f});
    for (const float x : {-0.16f, 0.0f, 0.16f}) {
        // The nails start at z 0.54, inside the foot, whose front is at 0.56, and stick out to
        // 0.66.
        foot.Cone({x, -AnkleHeight + 0.06f, 0.54f}, {x, -AnkleHeight + 0.03f, 0.66f}, 0.06f, Palette::Bone, 3);
    }
}

} // namespace

void DrawOgreBody(const HumanoidDraft& draft) {
    DrawOgreHead(draft);
    DrawOgreTrunk(draft);
    for (const HumanoidBuild::Side& side : HumanoidBuild::Sides) {
        DrawOgreLimbs(draft, side);
    }
}

} // namespace Halvesk
