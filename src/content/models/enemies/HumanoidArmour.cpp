/*
 * Dresses a humanoid draft as its look asks: a kilt for everyone, then trunk armour by kind, limb
 * armour for each side, and a cape if it has one. DrawArmour runs these steps, and each adds its
 * shapes to bones taken from the draft, so the armour follows the body. People matters as well as
 * armour, since orcs get pieces that others in the same kind do not.
 */
#include "content/models/Palette.h"
#include "content/models/enemies/HumanoidModel.h"

namespace Halvesk {
namespace {

using Armour = HumanoidLook::Armour;

bool IsOrc(const HumanoidDraft& draft) {
    return draft.look.people == HumanoidLook::People::Orc;
}

void DrawKilt(const HumanoidDraft& draft) {
    const MeshBuilder hips = draft.AroundTrunk(Bone::Hips);
    hips.Lathe({{0.86f, -0.36f}, {0.64f, 0.14f}}, draft.Cloth());
    hips.Lathe({{0.67f, 0.06f}, {0.65f, 0.28f}}, Palette::DarkLeather);
    hips.TaperedBox({0, 0.02f, 0.68f}, {0.2f, 0.12f}, {0.34f, 0.14f}, 0.3f, Palette::Bone);
    for (const float turn : {0.0f, 180.0f}) {
        // The half turn comes before the offset and the tilt, so both are made in the turned space
        // and the rear flap leans from the trunk just as the front one does.
        hips.At({}, Euler(0, turn, 0))
            .At({0, 0.05f, 0.68f}, Euler(-24, 0, 0))
            .Extrude({{-0.24f, 0}, {0.24f, 0}, {0.26f, -0.7f}, {0.08f, -0.6f}, {-0.04f, -0.85f}, {-0.26f, -0.66f}},
                     0.05f, draft.look.cloth.Shaded(1.15f));
    }
}

void DrawPauldron(const MeshBuilder& arm, const Paint& paint, int spikes) {
    const MeshBuilder shoulder = arm.At({0.06f, 0.02f, 0}, Euler(0, 0, -28));
    shoulder.Lathe({{0.46f, -0.08f}, {0.38f, 0.18f}, {0.16f, 0.33f}}, paint, 6);
    for (int spike = 0; spike < spikes; ++spike) {
        // Centres the row on the shoulder: one spike stands at 0, two at -0.13 and 0.13. The
        // points spread 1.6 times as wide as the roots.
        const float z = 0.26f * (static_cast<float>(spike) - static_cast<float>(spikes - 1) / 2);
        shoulder.Cone({0.04f, 0.2f, z}, {0.1f, 0.72f, z * 1.6f}, 0.1f, Palette::Bone, 4);
    }
}

void DrawCuirass(const HumanoidDraft& draft, const Paint& paint) {
    draft.AroundTrunk(Bone::Chest)
        .Lathe({{0.62f, 0.1f}, {0.7f, 0.3f}, {0.86f, 0.72f}, {0.83f, 1.05f}, {0.55f, 1.22f}}, paint);
}

/// From the left shoulder to the right hip, in front and behind.
void DrawBaldric(const HumanoidDraft& draft, const Paint& paint) {
    // The strap is a full ring around the trunk, tilted by 38 degrees, which is how one shape
    // passes both in front and behind.
    draft.AroundTrunk(Bone::Chest)
        .At({0, 0.66f, 0}, Euler(0, 0, -38))
        .Scaled({0.98f, 1, 1})
        .Lathe({{0.92f, -0.1f}, {0.95f, 0.1f}}, paint);
}

void DrawTrunkArmour(const HumanoidDraft& draft) {
    const MeshBuilder chest = draft.AroundTrunk(Bone::Chest);
    switch (draft.look.armour) {
    case Armour::Harness:
        // Only orcs wear a strap with a harness; on anyone else this kind adds nothing to the
        // trunk.
        if (IsOrc(draft)) {
            DrawBaldric(draft, Palette::DarkLeather);
        }
        break;
    case Armour::Leather:
        DrawCuirass(draft, Paint(Palette::Leather).Mottled());
        DrawBaldric(draft, draft.Cloth());
        break;
    case Armour::Fur:
        chest.Lump({0, 1.02f, -0.3f}, {1.08f, 0.5f, 0.9f}, Paint(Palette::Linen.Shaded(0.85f)).Mottled(0.14f), 3, true);
        DrawBaldric(draft, draft.Cloth());
        break;
    case Armour::Plate:
        DrawCuirass(draft, draft.Metal());
        chest.At({0, 0.7f, 0.84f}, Euler(12, 0, 0))
            .Extrude({{-0.28f, 0.26f}, {0, 0.1f}, {0.28f, 0.26f}, {0, -0.4f}}, 0.1f, draft.Cloth());
        break;
    }
}

void DrawLimbArmour(const HumanoidDraft& draft, const HumanoidBuild::Side& side) {
    // Orcs' armour widens with their girth, though more slowly: a girth of 1.5 gives 0.4 + 0.9 =
    // 1.3. Others get a fixed 0.72 whatever their girth. Length is left unscaled, so the pieces
    // keep their places along the bone.
    const float bulk = IsOrc(draft) ? 0.4f + 0.6f * draft.look.girth : 0.72f;
    const auto limb = [&](Bone bone) { return draft.On(bone, side).Scaled({bulk, 1, bulk}); };
    const bool isPlated = draft.look.armour == Armour::Plate;

    if (isPlated) {
        DrawPauldron(limb(side.upperArm), draft.Metal(), 2);
        limb(side.shin).Lathe({{0.26f, -0.62f}, {0.35f, -0.28f}, {0.26f, 0.13f}}, draft.Metal(), 6);
    } else if (side.sign < 0 && draft.look.armour == Armour::Leather) {
        // Leather guards a single shoulder, on the side whose sign is negative, and with one spike
        // instead of plate's two.
        DrawPauldron(limb(side.upperArm), draft.Metal(), 1);
    }
    if (isPlated || IsOrc(draft)) {
        // Orcs wear bracers with every kind of armour, in leather unless they are plated.
        limb(side.forearm).Lathe({{0.2f, -0.6f}, {0.28f, -0.26f}}, isPlated ? draft.Metal() : Palette::Leather, 6);
    }
}

void DrawCape(const HumanoidDraft& draft) {
    const MeshBuilder back = draft.AroundTrunk(Bone::Chest);
    const Paint cloth = draft.Cloth();
    for (const MeshBuilder& half : back.BothSides()) {
        // Neighbouring sheets repeat each other's corners, such as {0.42, 0.72, -0.9}, and the
        // inner ones start at X 0, where the two halves meet. A shared corner has to be moved in
        // each sheet that uses it, or the cape splits.
        half.Sheet({{0, 1.25f, -0.55f}, {0.7f, 1.18f, -0.45f}, {0.85f, 0.7f, -0.8f}, {0, 0.75f, -1}}, cloth);
        half.Sheet({{0, 0.75f, -1}, {0.42f, 0.72f, -0.9f}, {0.5f, -0.75f, -1.35f}, {0, -1.15f, -1.3f}}, cloth);
        half.Sheet({{0.42f, 0.72f, -0.9f}, {0.85f, 0.7f, -0.8f}, {1.05f, -1.05f, -1.05f}, {0.5f, -0.75f, -1.35f}},
                   cloth);
    }
}

} // namespace

void DrawArmour(const HumanoidDraft& draft) {
    DrawKilt(draft);
    DrawTrunkArmour(draft);
    for (const HumanoidBuild::Side& side : HumanoidBuild::Sides) {
        DrawLimbArmour(draft, side);
    }
    if (draft.look.hasCape) {
        DrawCape(draft);
    }
}

} // namespace Halvesk
