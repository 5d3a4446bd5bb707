/*
 * Draws a skeleton's bones onto the humanoid rig, all in the look's skin colour but for the dark
 * holes and glowing eyes. DrawSkeletonBody does skull and ribs once, then goes through both sides
 * with DrawLongBone for the limbs. Girth widens the trunk and leaves the limbs thin. The limb
 * shapes are symmetrical, so they need no mirroring.
 */
#include "content/models/Palette.h"
#include "content/models/enemies/HumanoidModel.h"

namespace Halvesk {
namespace {

void DrawSkull(const HumanoidDraft& draft) {
    const MeshBuilder head = draft.On(Bone::Head);
    head.BevelledBox({0, 0.46f, 0.06f}, {0.68f, 0.58f, 0.72f}, 0.16f, draft.Skin());
    head.Box({0, 0.18f, 0.23f}, {0.42f, 0.14f, 0.38f}, draft.Skin());
    // The tilt lowers the jaw's front, so that the mouth stands open beneath the teeth.
    head.At({0, -0.05f, 0.19f}, Euler(12, 0, 0)).TaperedBox({}, {0.32f, 0.38f}, {0.46f, 0.46f}, 0.11f, draft.Skin());
    // Lies 0.005 ahead of the skull's front at z 0.42, as two faces in one plane would flicker.
    head.Face({{0.06f, 0.27f, 0.425f}, {-0.06f, 0.27f, 0.425f}, {0, 0.39f, 0.425f}}, Palette::Charcoal);
    head.Rod({0, -0.15f, -0.12f}, {0, 0.22f, -0.05f}, 0.08f, draft.Skin(), 4);
    for (const MeshBuilder& half : head.BothSides()) {
        const MeshBuilder eye = half.At({0.15f, 0.47f, 0.39f}, Euler(0, 8, 12));
        eye.Box({}, {0.21f, 0.18f, 0.09f}, Palette::Charcoal);
        // Ends 0.015 ahead of the socket's front, or the dark box would swallow the glow.
        eye.Box({0, 0, 0.02f}, {0.09f, 0.09f, 0.08f}, Paint(Palette::Ice).Glowing());
        for (const float x : {0.04f, 0.13f}) {
            half.Cone({x, 0.13f, 0.385f}, {x, 0.03f, 0.39f}, 0.045f, draft.Skin(), 3);
        }
    }
}

void DrawRibs(const HumanoidDraft& draft) {
    const MeshBuilder chest = draft.AroundTrunk(Bone::Chest);
    chest.Rod({0, -0.3f, -0.15f}, {0, 1.1f, -0.4f}, 0.12f, draft.Skin(), 4);
    // The ends at 0.88 match ShoulderWidth and widen with girth as the joints do, so the arms stay
    // attached.
    chest.Rod({-0.88f, 0.98f, 0}, {0.88f, 0.98f, 0}, 0.09f, draft.Skin(), 4);
    if (draft.look.armour == HumanoidLook::Armour::Plate) {
        return;
    }
    for (const auto& [height, radius] : {std::pair{0.3f, 0.48f}, {0.5f, 0.6f}, {0.7f, 0.64f}, {0.9f, 0.56f}}) {
        // The outline returns to its first point, which makes a closed ring with a hollow middle:
        // radius 0.48 leaves 0.37 inside.
        chest.At({0, height, 0.06f}, Euler(12, 0, 0))
            .Lathe({{radius, -0.05f}, {radius, 0.05f}, {radius - 0.11f, 0}, {radius, -0.05f}}, draft.Skin(), 6);
    }
    chest.Beam({0, 0.36f, 0.62f}, {0, 0.92f, 0.6f}, {0.18f, 0.1f}, draft.Skin());
}

/// Thin in the middle and knobbed at the ends.
void DrawLongBone(const MeshBuilder& limb, float length, const Paint& paint) {
    // A length must stay above 0.36, or the shaft's lower end would pass its upper one at -0.16.
    limb.Lathe({{0.13f, -length + 0.03f}, {0.07f, -length + 0.2f}, {0.08f, -0.16f}, {0.16f, -0.02f}, {0.07f, 0.1f}},
               paint, 4);
}

} // namespace

void DrawSkeletonBody(const HumanoidDraft& draft) {
    using namespace HumanoidBuild;
    DrawSkull(draft);
    DrawRibs(draft);
    for (const Side& side : Sides) {
        DrawLongBone(draft.On(side.upperArm), UpperArmLength, draft.Skin());
        // Shortened by 0.1, so that the bone ends at the hand and not in the middle of it.
        DrawLongBone(draft.On(side.forearm), ForearmLength - 0.1f, draft.Skin());
        draft.On(side.forearm).Box({0, -ForearmLength, 0}, {0.18f, 0.24f, 0.24f}, draft.Skin());
        DrawLongBone(draft.On(side.thigh), ThighLength, draft.Skin());
        DrawLongBone(draft.On(side.shin), ShinLength, draft.Skin());
        draft.On(side.foot).TaperedBox({0, -AnkleHeight, 0.16f}, {0.26f, 0.62f}, {0.14f, 0.18f}, 0.22f, draft.Skin(),
                                       {0, -0.16f});
    }
}

} // namespace Halvesk
