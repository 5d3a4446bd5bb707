/*
 * Draws what a humanoid wears on its head into the figure's mesh. DrawHeadgear takes a builder in
 * the space of the head bone and picks the helpers for the look's headgear. The helpers keep no
 * state and can be combined, so a great helm is the bowl, the guards and a raised crest together.
 * Positions count from the head's joint, not from the middle of the skull, with Y up and Z towards
 * the face.
 */
#include "content/models/Palette.h"
#include "content/models/enemies/HumanoidModel.h"

namespace Halvesk {
namespace {

// The quarter turn lays the outline's X along the head's Z, so the spikes follow one another from
// brow to nape and 0.14 is the thickness from side to side.
void DrawCrest(const MeshBuilder& head, const Paint& paint) {
    head.At({0, 0.55f, 0.05f}, Euler(0, -90, 0))
        .Extrude({{0.34f, 0.1f},
                  {0.42f, 0.52f},
                  {0.2f, 0.38f},
                  {0.12f, 0.7f},
                  {-0.06f, 0.42f},
                  {-0.26f, 0.64f},
                  {-0.3f, 0.3f},
                  {-0.62f, 0.34f},
                  {-0.36f, -0.1f}},
                 0.14f, paint);
}

void DrawTopknot(const MeshBuilder& head, const Paint& band) {
    head.Tube(
        {{{0, 0.7f, -0.05f}, 0.14f}, {{0, 1.02f, -0.16f}, 0.1f}, {{0, 1.08f, -0.45f}, 0.17f}, {{0, 0.5f, -0.72f}, 0}},
        Palette::Charcoal, 5);
    // The band follows the first stretch of the hair, which passes z -0.084 at height 0.8; move
    // one and the other must follow.
    head.Rod({0, 0.8f, -0.08f}, {0, 0.95f, -0.13f}, 0.16f, band, 5);
}

void DrawHelmetBowl(const MeshBuilder& head, const Paint& metal) {
    head.At({0, 0, 0.04f}, Euler(-6, 0, 0))
        .Lathe({{0.52f, 0.57f}, {0.47f, 0.68f}, {0.38f, 0.86f}, {0.1f, 0.98f}, {0, 1.2f}}, metal);
    head.Box({0, 0.52f, 0.51f}, {0.09f, 0.28f, 0.06f}, metal);
}

void DrawHorns(const MeshBuilder& head, float length) {
    for (const MeshBuilder& half : head.BothSides()) {
        // The horn starts at its frame's origin, so a greater length leaves its root in place.
        half.At({0.34f, 0.74f, 0.05f}, {}, length)
            .Tube({{{}, 0.14f}, {{0.34f, 0.08f, 0}, 0.12f}, {{0.52f, 0.36f, 0.1f}, 0.08f}, {{0.46f, 0.7f, 0.2f}, 0}},
                  Palette::Bone, 4);
    }
}

void DrawCheekGuards(const MeshBuilder& head, const Paint& metal) {
    head.Box({0, 0.34f, -0.34f}, {0.7f, 0.56f, 0.1f}, metal);
    for (const MeshBuilder& half : head.BothSides()) {
        // Turned upside down, the guard hangs from y 0.62 to 0 and narrows on the way from 0.76 to
        // 0.4.
        half.At({0.43f, 0.62f, 0.06f}, Euler(180, 0, 0)).TaperedBox({}, {0.08f, 0.76f}, {0.08f, 0.4f}, 0.62f, metal);
    }
}

void DrawHood(const MeshBuilder& head, const Paint& cloth) {
    const auto ring = [](float z, float scale, float lift) {
        std::vector<Vector3> points;
        for (const Vector2& point :
             {Vector2{0, 0.62f}, {0.46f, 0.3f}, {0.5f, -0.36f}, {-0.5f, -0.36f}, {-0.46f, 0.3f}}) {
            // Only points above the ring's middle move forward, the peak by 0.62 * 0.35 = 0.217,
            // so that the hood overhangs the brow.
            points.emplace_back(-point.x * scale, 0.42f + lift + point.y * scale, z + std::max(point.y, 0.0f) * 0.35f);
        }
        return points;
    };
    head.Loft({ring(-0.85f, 0.1f, 0.05f), ring(-0.42f, 0.9f, 0), ring(0.24f, 1, 0)}, cloth);
    head.At({0, 0, -0.12f}).Lathe({{0.72f, -0.26f}, {0.42f, 0.16f}}, cloth, 6);
}

void DrawBeastSkull(const MeshBuilder& head) {
    head.BevelledBox({0, 0.78f, 0.08f}, {0.78f, 0.36f, 0.84f}, 0.13f, Palette::Bone);
    head.At({0, 0.78f, 0.42f}, Euler(98, 0, 0)).TaperedBox({}, {0.5f, 0.28f}, {0.26f, 0.14f}, 0.45f, Palette::Bone);
    for (const MeshBuilder& half : head.BothSides()) {
        // The sockets end at z 0.49, behind the skull's front at 0.5, and show only where the
        // bevel cuts its upper edge. A smaller bevel could bury them.
        half.Box({0.22f, 0.87f, 0.42f}, {0.15f, 0.12f, 0.14f}, Palette::Charcoal);
    }
    DrawHorns(head, 1.25f);
}

void DrawCrown(const MeshBuilder& head) {
    constexpr int points = 6;
    const Paint gold = Paint(Palette::Gold).Shiny();
    const MeshBuilder crown = head.At({0, 0.66f, 0.06f});
    // The band has as many sides as the crown has spikes, which stand 60 degrees apart.
    crown.Lathe({{0.42f, 0}, {0.46f, 0.18f}}, gold, points);
    for (int point = 0; point < points; ++point) {
        crown.At({}, Euler(0, 360.0f * static_cast<float>(point) / points, 0))
            .Cone({0, 0.14f, 0.33f}, {0, 0.66f, 0.48f}, 0.12f, gold, 3);
    }
}

} // namespace

void DrawHeadgear(const HumanoidDraft& draft) {
    using enum HumanoidLook::Headgear;
    const MeshBuilder head = draft.On(Bone::Head);
    switch (draft.look.headgear) {
    case None: break;
    case Mohawk: DrawCrest(head, draft.Cloth()); break;
    case Topknot: DrawTopknot(head, draft.Cloth()); break;
    case Cap: DrawHelmetBowl(head, draft.Metal()); break;
    case HornedHelm:
        DrawHelmetBowl(head, draft.Metal());
        DrawHorns(head, 1);
        break;
    case GreatHelm:
        DrawHelmetBowl(head, draft.Metal());
        DrawCheekGuards(head, draft.Metal());
        DrawCrest(head.At({0, 0.3f, 0}), draft.Cloth());
        break;
    case Hood: DrawHood(head, draft.Cloth()); break;
    case BeastSkull: DrawBeastSkull(head); break;
    case Crown: DrawCrown(head); break;
    }
}

} // namespace Halvesk
