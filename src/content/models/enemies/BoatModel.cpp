#include "content/models/enemies/BoatModel.h"

#include "content/models/MeshBuilder.h"
#include "content/models/Palette.h"
#include "platform/rendering/MeshRenderer.h"

#include <array>
#include <map>
#include <tuple>

namespace Halvesk {
namespace {

using namespace BoatBuild;

/// One section across the hull at `z`: a share of the full beam, a rise of the sheer line, and how deep the keel goes.
struct Section {
    float z;
    float width;
    float rise;
    float depth;
};

/// From the stern to the bow, which rises and comes to a point.
std::vector<Section> SectionsOf(BoatType kind) {
    switch (kind) {
    case BoatType::BoatMetal:
        // A squarer barge of riveted plates.
        return {{-6, 0.85f, 0.2f, 0.9f}, {-5, 0.98f, 0.1f, 1},      {0, 1, 0, 1},
                {4, 0.95f, 0.1f, 1},     {5.6f, 0.6f, 0.35f, 0.7f}, {6.3f, 0.1f, 0.6f, 0.2f}};
    case BoatType::BoatBoneSmall:
    case BoatType::BoatBoneBig:
        // A long and narrow longship with high curled ends.
        return {{-6.4f, 0.05f, 1.4f, 0.1f}, {-5.6f, 0.45f, 0.6f, 0.6f}, {-3, 0.88f, 0.1f, 0.95f}, {0, 0.92f, 0, 1},
                {3, 0.86f, 0.1f, 0.95f},    {5.6f, 0.42f, 0.6f, 0.6f},  {6.4f, 0.05f, 1.4f, 0.1f}};
    default:
        return {{-6, 0.62f, 0.35f, 0.8f}, {-4.5f, 0.92f, 0.1f, 1},  {0, 1, 0, 1},
                {3, 0.9f, 0.1f, 0.95f},   {5.2f, 0.5f, 0.4f, 0.6f}, {6.3f, 0.06f, 0.8f, 0.15f}};
    }
}

void AddHull(const MeshBuilder& boat, const BoatLook& look) {
    std::vector<std::vector<Vector3>> rings;
    for (const Section& section : SectionsOf(look.kind)) {
        const float half = 0.5f * Beam * section.width;
        const float top = DeckHeight + section.rise;
        const float keel = -Draught * section.depth;
        rings.push_back({{-half, top, section.z},
                         {-half * 0.97f, 0.2f, section.z},
                         {-half * 0.55f, keel * 0.85f, section.z},
                         {0, keel, section.z},
                         {half * 0.55f, keel * 0.85f, section.z},
                         {half * 0.97f, 0.2f, section.z},
                         {half, top, section.z}});
    }
    const Paint hull = Paint(look.hull).Mottled(look.kind == BoatType::BoatMetal ? 0.04f : 0.1f);
    boat.Loft(rings, look.kind == BoatType::BoatMetal ? hull.Shiny(0.3f) : hull);

    // The deck, the gunwales along both sides and a wale at the waterline.
    boat.Box({0, DeckHeight - 0.05f, -0.2f}, {Beam * 0.86f, 0.1f, HullLength * 0.78f}, Paint(look.trim).Mottled(0.08f));
    for (const float side : {-1.0f, 1.0f}) {
        boat.Beam({side * Beam * 0.47f, DeckHeight + 0.12f, -4.4f}, {side * Beam * 0.44f, DeckHeight + 0.12f, 3.2f},
                  {0.16f, 0.24f}, look.trim);
        boat.Beam({side * Beam * 0.5f, 0.35f, -4.2f}, {side * Beam * 0.46f, 0.35f, 3.6f}, {0.12f, 0.16f}, look.trim);
    }
    if (look.kind == BoatType::BoatMetal) {
        for (float z = -4; z <= 3.5f; z += 1.5f) {
            for (const float side : {-1.0f, 1.0f}) {
                boat.Sphere({side * Beam * 0.505f, 0.8f, z}, 0.07f, Paint(Palette::DarkIron).Shiny(), 4);
            }
        }
    }
    if (look.kind == BoatType::BoatBoneSmall || look.kind == BoatType::BoatBoneBig) {
        // Ribs that stand out of the hull, and a skull on the prow.
        for (float z = -4.5f; z <= 4; z += 1.1f) {
            for (const float side : {-1.0f, 1.0f}) {
                boat.Rod({side * Beam * 0.3f, -0.6f, z}, {side * Beam * 0.52f, DeckHeight + 0.5f, z}, 0.07f,
                         Palette::Bone, 5);
            }
        }
        boat.Sphere({0, DeckHeight + 1.7f, 6.35f}, 0.42f, Palette::Bone, 8);
        boat.Box({0, DeckHeight + 1.55f, 6.7f}, {0.5f, 0.14f, 0.12f}, Palette::Charcoal);
    }
}

void AddRigging(const MeshBuilder& boat) {
    const Vector3 foot{0, DeckHeight, 0.6f};
    boat.Rod(foot, foot + Axis::Up * (MastHeight - DeckHeight), 0.16f, Palette::DarkWood, 8);
    boat.Rod({-2.4f, MastHeight - 0.6f, 0.75f}, {2.4f, MastHeight - 0.6f, 0.75f}, 0.09f, Palette::DarkWood);
    boat.Rod({-2.2f, 3.1f, 0.75f}, {2.2f, 3.1f, 0.75f}, 0.07f, Palette::DarkWood);
    for (const float side : {-1.0f, 1.0f}) {
        boat.Rod({0, MastHeight - 0.3f, 0.6f}, {side * Beam * 0.45f, DeckHeight + 0.2f, -3.5f}, 0.025f, Palette::Rope,
                 4);
    }
    boat.Rod({0, MastHeight - 0.3f, 0.6f}, {0, DeckHeight + 0.6f, 5.8f}, 0.025f, Palette::Rope, 4);
}

/// The sail, hung from its yard at the builder's origin, that the animator brails up to the yard at the quay.
void AddSail(const MeshBuilder& yard, const BoatLook& look) {
    const MeshBuilder sail = yard.At(Vector3{0, -(MastHeight - 0.7f), 0});
    // The sail bellies a little forward.
    const Paint cloth = Paint(look.sail).Swaying(0.4f).Mottled(0.04f);
    sail.Sheet(
        {{-2.2f, MastHeight - 0.7f, 0.8f}, {2.2f, MastHeight - 0.7f, 0.8f}, {2.1f, 5.5f, 1.3f}, {-2.1f, 5.5f, 1.3f}},
        cloth);
    sail.Sheet({{-2.1f, 5.5f, 1.3f}, {2.1f, 5.5f, 1.3f}, {2.2f, 3.2f, 0.85f}, {-2.2f, 3.2f, 0.85f}}, cloth);
    // A painted stripe on the sail tells the kinds apart from afar.
    const Color stripe = look.kind == BoatType::BoatMetal ? Palette::DarkIron : Palette::Blood;
    sail.Sheet({{-0.4f, MastHeight - 0.75f, 0.86f},
                {0.4f, MastHeight - 0.75f, 0.86f},
                {0.4f, 3.3f, 0.95f},
                {-0.4f, 3.3f, 0.95f}},
               Paint(stripe).Swaying(0.4f));
}

/// Two anchors hung at the bow, one on each side.
void AddAnchors(const MeshBuilder& boat) {
    const Paint iron = Paint(Palette::DarkIron).Shiny(0.5f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 top{side * Beam * 0.38f, DeckHeight + 0.1f, 4.6f};
        const Vector3 shank = top + Vector3{side * 0.12f, -1.1f, 0};
        boat.Rod(top + Vector3{side * 0.02f, 0.3f, 0}, top, 0.03f, Palette::Rope, 4);
        boat.Rod(top, shank, 0.07f, iron);
        boat.Torus(top + Vector3{0, 0.05f, 0}, 0.12f, 0.03f, iron, 8);
        boat.Rod(shank + Vector3{0, 0, -0.35f}, shank + Vector3{0, 0, 0.35f}, 0.06f, iron);
        boat.Cone(shank + Vector3{0, 0, 0.35f}, shank + Vector3{0, 0.3f, 0.45f}, 0.1f, iron, 4);
        boat.Cone(shank + Vector3{0, 0, -0.35f}, shank + Vector3{0, 0.3f, -0.45f}, 0.1f, iron, 4);
    }
}

void AddBridgePlank(const MeshBuilder& bridge, const BoatLook& look, float side) {
    // Along the side from the hinge, so that the open plank reaches the quay.
    const float half = 0.5f * BridgeLength;
    bridge.Box({side * half, 0.05f, 0}, {BridgeLength, 0.12f, BridgeWidth}, Paint(look.trim).Mottled(0.1f));
    for (float along = 0.5f; along < BridgeLength; along += 0.7f) {
        bridge.Box({side * along, 0.14f, 0}, {0.1f, 0.06f, BridgeWidth * 0.94f}, Palette::DarkWood);
    }
    for (const float edge : {-1.0f, 1.0f}) {
        bridge.Beam({0, 0.1f, edge * BridgeWidth * 0.48f}, {side * BridgeLength, 0.1f, edge * BridgeWidth * 0.48f},
                    {0.08f, 0.14f}, Palette::DarkWood);
    }
}

/// Each kind and side is built once: every row of the catalogue is a kind and a side of its own.
const SharedMesh& MeshOf(const BoatLook& look, int part) {
    static std::map<std::tuple<int, bool, int>, SharedMesh> meshes;
    SharedMesh& mesh = meshes[{static_cast<int>(look.kind), look.isMirrored, part}];
    if (!mesh) {
        mesh = BuildMesh([&look, part](const MeshBuilder& boat) {
            if (part == 0) {
                AddHull(boat, look);
                AddRigging(boat);
                AddAnchors(boat);
            } else if (part == 1) {
                AddBridgePlank(boat, look, look.Side());
            } else {
                AddSail(boat, look);
            }
        });
    }
    return mesh;
}

} // namespace

BoatFigure AddBoatModel(SceneObject& figure, const BoatLook& look) {
    BoatFigure parts;
    SceneObject& body = figure.AddChild("Body");
    parts.body = body;
    parts.renderers.emplace_back(&AddModel(body, "Hull", MeshOf(look, 0)));
    SceneObject& bridge = body.AddChild("Bridge", {look.Side() * Beam * 0.48f, DeckHeight + 0.05f, -0.6f});
    parts.bridge = bridge;
    parts.renderers.emplace_back(&AddModel(bridge, "Plank", MeshOf(look, 1)));
    SceneObject& sail = body.AddChild("Sail", {0, MastHeight - 0.7f, 0});
    parts.renderers.emplace_back(&AddModel(sail, "Cloth", MeshOf(look, 2)));
    return parts;
}

} // namespace Halvesk
