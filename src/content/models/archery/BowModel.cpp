/*
 * Builds a bow as a jointed mesh and, separately, the skeleton that bends it. Both count bones
 * alike: the riser is bone 0, then come the joints of one limb from root to tip, then those of the
 * other. BuildBowMesh draws on those numbers, AddBowSkeleton makes the objects in that order, and
 * AddBowLook joins the two. If the count or order changes on one side alone, parts of the mesh
 * follow the wrong joint.
 */
#include "content/models/archery/BowModel.h"

#include "content/models/MeshBuilder.h"
#include "platform/rendering/LineRenderer.h"

namespace Halvesk {
namespace {

constexpr float segment = BowLimbs::SegmentLength;
constexpr float riser = BowLimbs::RiserHalfLength;

/// The width and thickness of a limb at a joint.
Vector2 LimbSection(const BowStyle& style, int joint) {
    // The joint runs from 0 at the root to JointsPerLimb at the tip. With a heft of 1 the section
    // shrinks from 0.11 by 0.055 to 0.04 by 0.028.
    const float along = static_cast<float>(joint) / BowLimbs::JointsPerLimb;
    return Vector2{Lerp(0.11f, 0.04f, along), Lerp(0.055f, 0.028f, along)} * style.heft;
}

void BuildRiser(const MeshBuilder& bow, const BowStyle& style) {
    // Heft leaves out the two rings around the arrow's rest, whose fixed 0.036 and 0.028 keep a
    // heavy bow slim there.
    const float girth = 0.045f * style.heft;
    bow.Tube({{{0, -riser, 0}, girth},
              {{0, -0.22f, -0.015f}, girth * 1.1f},
              {{0, -ArrowRestHeight, 0}, 0.036f},
              {{-0.012f, 0.03f, 0}, 0.028f},
              {{-0.006f, 0.18f, -0.025f}, girth},
              {{0, riser, 0}, girth}},
             style.limbs);
    bow.Rod({0, -0.2f, 0}, {0, -0.02f, 0}, 0.047f, style.grip, 8);
    bow.Box({0.03f, -0.025f, 0}, {0.07f, 0.014f, 0.08f}, style.fittings);

    // The collars add a margin to the limb's root section, so they still enclose it when heft
    // grows. The fittings band is 0.007 larger again, which makes it stand out as a ring.
    const Vector2 root = LimbSection(style, 0);
    for (const float end : {-1.0f, 1.0f}) {
        bow.BevelledBox({0, end * riser, 0}, {root.x + 0.015f, 0.08f, root.y + 0.045f}, 0.012f, style.grip);
        bow.Box({0, end * riser, 0}, {root.x + 0.022f, 0.018f, root.y + 0.052f}, style.fittings);
        if (style.gem) {
            bow.Ellipsoid({0, end * 0.235f, -0.01f}, {0.035f, 0.04f, 0.075f}, *style.gem, 5);
        }
    }
}

/// `back` stands on the side of the limb that faces the target; `size` shrinks towards the tip.
void BuildOrnament(const MeshBuilder& back, const BowStyle& style, float size) {
    const Paint& paint = style.ornamentPaint;
    const MeshBuilder part = back.Scaled(Vector3{size});
    switch (style.ornament) {
    case BowOrnament::None: break;
    case BowOrnament::Plates: part.TaperedBox({0, -0.11f, -0.01f}, {0.15f, 0.06f}, {0.08f, 0.02f}, 0.26f, paint); break;
    case BowOrnament::Spikes:
        part.Tube({{{}, 0.045f}, {{0, 0.04f, -0.12f}, 0.025f}, {{0, 0.15f, -0.22f}, 0}}, paint, 4);
        break;
    case BowOrnament::Leaves:
        for (const MeshBuilder& side : part.BothSides()) {
            side.Sheet({{0.02f, -0.05f, 0}, {0.11f, -0.03f, -0.03f}, {0.15f, 0.11f, -0.09f}, {0.03f, 0.05f, -0.06f}},
                       paint);
        }
        break;
    case BowOrnament::Crystals:
        for (const float lean : {-0.07f, 0.0f, 0.07f}) {
            part.Cone({0, lean, 0}, {lean, 0.09f + lean, std::abs(lean) - 0.2f}, 0.035f, paint, 4);
        }
        break;
    case BowOrnament::Feathers:
        for (const float y : {-0.08f, 0.0f, 0.08f}) {
            part.Sheet(
                {{0, y - 0.04f, 0}, {0.02f, y + 0.03f, -0.13f}, {0, y + 0.17f, -0.19f}, {-0.02f, y + 0.08f, -0.03f}},
                paint);
        }
        break;
    }
}

void BuildLimbSegment(const MeshBuilder& bone, const BowStyle& style, int joint) {
    const Vector2 from = LimbSection(style, joint);
    const Vector2 to = LimbSection(style, joint + 1);
    const Vector2 strip{0.6f, 0.4f};
    // A little longer than its bone, so that no gap opens as the limb bends.
    constexpr float overlap = 0.012f;
    bone.TaperedBox({0, -overlap, 0}, from, to, segment + 2 * overlap, style.limbs);
    // The strip's centre lies at 0.38 of the limb's thickness and the strip is 0.4 thick, so it
    // reaches 0.58, just past the belly's surface at 0.5. The last argument shifts the far end to
    // the same share of its thinner section.
    bone.TaperedBox({0, 0, from.y * 0.38f}, from * strip, to * strip, segment, style.lining,
                    {0, (to.y - from.y) * 0.38f});

    if (joint + 1 < BowLimbs::JointsPerLimb) {
        // Ornaments lose a fifth of their full size per joint: 1, 0.8, 0.6. The last segment has a
        // pointed tip instead.
        BuildOrnament(bone.At({0, segment / 2, -from.y / 2}), style, 1 - 0.2f * static_cast<float>(joint));
    } else {
        bone.Tube({{{0, segment - 0.05f, 0}, 0.03f},
                   {{0, segment + 0.02f, -0.005f}, 0.024f},
                   {{0, segment + 0.1f, -0.05f}, 0}},
                  style.fittings, 5);
    }
}

} // namespace

SharedMesh BuildBowMesh(const BowStyle& style) {
    return BuildMesh([&](const MeshBuilder& bow) {
        BuildRiser(bow.OnBone(0), style);
        // The remainder restarts the taper at the second limb's root, while the bone number runs
        // on.
        for (int joint = 0; joint < 2 * BowLimbs::JointsPerLimb; ++joint) {
            BuildLimbSegment(bow.OnBone(1 + joint), style, joint % BowLimbs::JointsPerLimb);
        }
    });
}

SharedMesh WoodenBowMesh() {
    static const SharedMesh mesh = BuildBowMesh({});
    return mesh;
}

BowLimbs& AddBowSkeleton(SceneObject& parent) {
    // This puts the bow's own origin at the arrow's rest, and the parent's origin inside the grip,
    // at y = -0.09 of the bow.
    SceneObject& bow = parent.AddChild("BowSkeleton", {0, ArrowRestHeight, 0});
    BowLimbs& limbs = bow.Add<BowLimbs>();
    limbs.bones.push_back(bow);
    for (int joint = 0; joint < 2 * BowLimbs::JointsPerLimb; ++joint) {
        // The joints are siblings under the bow, not a chain, so a joint's place doesn't build on
        // the joint before it.
        limbs.bones.push_back(bow.AddChild("LimbJoint"));
    }

    LineRenderer& string = bow.AddChild("String").Add<LineRenderer>();
    string.isLocal = true;
    string.startWidth = string.endWidth = 0.009f;
    string.gradient = Palette::Linen;
    limbs.string = string;
    // Comes last, because the bones and the string must be in the lists first.
    limbs.Bend({0, 0, BowLimbs::BraceHeight});
    return limbs;
}

MeshRenderer& AddBowLook(BowLimbs& skeleton, std::string name, SharedMesh mesh) {
    MeshRenderer& look = AddModel(skeleton.Object(), std::move(name), std::move(mesh));
    look.bones = skeleton.bones;
    return look;
}

} // namespace Halvesk
