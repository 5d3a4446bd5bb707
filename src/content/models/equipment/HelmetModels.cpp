/*
 * Models a helmet for each equipment item and keeps the finished meshes. A recipe is a function
 * that draws one helmet onto a builder set at the middle of the skull, mostly from the shared
 * pieces of HelmetParts with a few shapes of its own. RecipeOf picks the recipe for an item, and
 * HelmetMeshOf runs it at the first request and returns the stored mesh afterwards. In the
 * coordinates, X points to the side, Y up and Z out of the face.
 */
#include "content/models/equipment/HelmetModels.h"

#include "content/models/equipment/HelmetParts.h"

#include <map>

namespace Halvesk {
namespace {

namespace Helmets {

using namespace HelmetParts;
using namespace Palette;

constexpr Paint steel = Paint(Steel).Shiny();
constexpr Paint gold = Paint(Gold).Shiny();
constexpr Paint bronze = Paint(Bronze).Shiny();
constexpr Paint darkIron = Paint(DarkIron).Shiny(0.6f);

/// Cheek plates that leave a slit shaped like a T.
void ClosedFace(const MeshBuilder& skull, const Paint& paint) {
    // The opening is the angle left free on either side of the nose. The upper row leaves 90
    // degrees for the eyes, the lower one 18 for the mouth, and together they make the T. The
    // upper row has a flare of 1, so its lower edge stays on the oval where the lower row begins.
    Guard(skull, paint, BrowHeight, -0.04f, 45, 1);
    Guard(skull, paint, -0.04f, -0.26f, 9);
}

void Barbute(const MeshBuilder& skull) {
    Dome(skull, steel);
    ClosedFace(skull, steel);
    Rib(skull, Paint(Iron).Shiny());
    Band(skull, Paint(Iron).Shiny(), 0.03f);
}

void ArchersHat(const MeshBuilder& skull) {
    Dome(skull, Paint(Iron).Shiny(), 0.03f);
    // The brim runs from a radius of 0.36 up and inwards to 0.21, stretched by 1.1 from front to
    // back to suit the long skull.
    skull.Scaled({1, 1, 1.1f}).Lathe({{0.36f, 0.03f}, {0.36f, 0.045f}, {0.21f, 0.1f}}, steel, 12);
    Band(skull.At({0, 0.04f, 0}), Leather);
    Guard(skull, Leather, BrowHeight, -0.18f, 62, 0.95f);
    // The feather's middle lies 0.2 along its own axis and its half length is 0.22, so its foot
    // ends just past the point where it is fixed.
    skull.At({Side - 0.01f, 0.12f, 0}, Euler(-38, 0, -12)).Ellipsoid({0, 0.2f, 0}, {0.012f, 0.22f, 0.05f}, Red, 6);
}

void GiftOfTheSea(const MeshBuilder& skull) {
    constexpr Paint scales = Paint(Teal).Shiny().Mottled(0.12f);
    Dome(skull, scales);
    Band(skull, bronze);
    Guard(skull, scales, BrowHeight, -0.2f, 48, 1.15f);
    // The outline is a side view: positive x lies towards the face, negative x towards the back of
    // the head.
    Crest(skull,
          {{0.2f, 0.17f},
           {0.25f, 0.4f},
           {0.11f, 0.38f},
           {0.04f, 0.52f},
           {-0.06f, 0.4f},
           {-0.2f, 0.47f},
           {-0.21f, 0.32f},
           {-0.38f, 0.3f},
           {-0.31f, 0.19f},
           {-0.41f, 0.08f},
           {-0.22f, 0.08f}},
          Paint(Ice).Shiny());
    for (const MeshBuilder& side : skull.BothSides()) {
        // The same feathers as on a winged helmet serve as fins here, set lower and tipped back.
        Wing(side.At({0, -0.12f, 0}, Euler(-25, 0, 0)), Water, 4, 0.24f);
    }
    Gem(skull, Paint(Snow).Shiny());
}

void HelmetOfAncestors(const MeshBuilder& skull) {
    Dome(skull, Paint(Iron).Shiny(0.5f));
    Band(skull, bronze, 0.06f);
    Rib(skull, bronze, 0.026f);
    NoseGuard(skull, bronze);
    Guard(skull, Paint(DarkIron).Mottled(0.15f), BrowHeight, -0.24f, 55, 1.12f);
    for (const MeshBuilder& side : skull.BothSides()) {
        // The bronze socket is thicker than the root of the horn, 0.068 against 0.058, and so
        // hides where the horn enters the dome. The horn's last radius of 0 makes its point.
        side.Rod({0.17f, 0.16f, 0}, {0.24f, 0.18f, 0}, 0.068f, bronze);
        side.Tube({{{0.2f, 0.17f, 0}, 0.058f},
                   {{0.34f, 0.22f, 0.02f}, 0.05f},
                   {{0.41f, 0.35f, 0.05f}, 0.032f},
                   {{0.38f, 0.5f, 0.07f}, 0}},
                  Bone);
    }
}

void GriffinHelmet(const MeshBuilder& skull) {
    Dome(skull, steel);
    Band(skull, gold);
    Guard(skull, steel, BrowHeight, -0.22f, 40);
    // The beak runs forward and then hooks down: the last step drops from 0.12 to 0.02 and gains
    // just 0.01 in front.
    skull.Tube(
        {{{0, 0.17f, 0.14f}, 0.1f}, {{0, 0.17f, 0.29f}, 0.075f}, {{0, 0.12f, 0.38f}, 0.04f}, {{0, 0.02f, 0.39f}, 0}},
        gold, 5);
    Crest(skull,
          {{0.12f, 0.25f},
           {-0.04f, 0.43f},
           {-0.04f, 0.35f},
           {-0.22f, 0.42f},
           {-0.18f, 0.31f},
           {-0.37f, 0.29f},
           {-0.2f, 0.14f}},
          Linen, 0.05f);
    for (const MeshBuilder& side : skull.BothSides()) {
        side.Sphere({0.115f, 0.2f, 0.165f}, 0.028f, Paint(Red).Glowing(0.6f), 6);
        Wing(side, Straw, 4, 0.36f);
    }
}

/// Cloth that falls to the shoulders and ends in a point behind.
void Hood(const MeshBuilder& skull, const Paint& cloth, float opening) {
    Dome(skull, cloth);
    // An opening of 46 leaves 92 degrees free for the face. The flare of 1.25 spreads the lower
    // edge by a quarter, so that the cloth stands off the neck.
    Guard(skull, cloth, BrowHeight, -0.3f, opening, 1.25f);
    skull.Tube({{{0, 0.16f, -0.1f}, 0.14f}, {{0, 0.17f, -0.29f}, 0.07f}, {{0, 0.03f, -0.42f}, 0}}, cloth);
}

void ForestGuardian(const MeshBuilder& skull) {
    Hood(skull, Paint(Pine).Mottled(), 46);
    Band(skull, gold, 0.03f);
    Gem(skull, Paint(Grass).Glowing());
    for (const MeshBuilder& side : skull.BothSides()) {
        side.Tube({{{0.12f, 0.22f, 0.04f}, 0.032f},
                   {{0.22f, 0.37f, 0}, 0.026f},
                   {{0.35f, 0.47f, -0.05f}, 0.02f},
                   {{0.38f, 0.66f, -0.06f}, 0}},
                  PaleWood, 5);
        side.Cone({0.2f, 0.35f, 0}, {0.15f, 0.54f, 0.08f}, 0.022f, PaleWood, 4);
        side.Cone({0.32f, 0.45f, -0.04f}, {0.5f, 0.51f, 0}, 0.02f, PaleWood, 4);
        Wing(side, Amber, 4, 0.17f);
    }
}

void OrcHunter(const MeshBuilder& skull) {
    Dome(skull, Paint(Leather).Mottled());
    skull.Scaled({1, 1, 1.1f}).Torus({0, 0.09f, 0}, Side, 0.045f, Paint(Fur).Mottled(0.15f));
    Guard(skull, darkIron, BrowHeight, -0.22f, 42);
    NoseGuard(skull.At({0, -0.02f, 0.01f}), darkIron);
    for (int tuft = 0; tuft < 6; ++tuft) {
        // The tufts fan out over the middle of the head around a point at brow height, from 40
        // degrees forwards through 18, -4, -26 and -48 to 70 degrees back.
        skull.At({0, BrowHeight, 0}, Euler(40 - 22 * static_cast<float>(tuft), 0, 0))
            .Cone({0, 0.2f, 0}, {0, 0.44f, -0.03f}, 0.06f, Red, 4);
    }
    for (const MeshBuilder& side : skull.BothSides()) {
        // Tusks that start at the cheeks, come forward and turn up to a point.
        side.Tube({{{0.17f, -0.17f, 0.14f}, 0.042f}, {{0.22f, -0.14f, 0.29f}, 0.032f}, {{0.21f, 0.03f, 0.38f}, 0}},
                  Bone, 5);
    }
}

void HolyHelmet(const MeshBuilder& skull) {
    constexpr Paint enamel = Paint(Snow).Shiny();
    Dome(skull, enamel);
    ClosedFace(skull, enamel);
    Band(skull, gold);
    Rib(skull, gold);
    NoseGuard(skull, gold);
    // The halo floats above the dome as a thin ring, tipped back by 14 degrees.
    skull.At({0, 0.47f, -0.04f}, Euler(-14, 0, 0)).Torus({}, 0.19f, 0.018f, Paint(Flame).Glowing(), 16);
    for (const MeshBuilder& side : skull.BothSides()) {
        Wing(side, Paint(Snow).Glowing(0.3f), 5, 0.42f);
    }
}

void FrozenTouch(const MeshBuilder& skull) {
    constexpr Paint ice = Paint(Ice).Glowing(0.4f).Shiny();
    Dome(skull, Paint(Slate).Shiny(), 0.04f);
    Band(skull, steel);
    Guard(skull, Paint(Slate).Shiny(), BrowHeight, -0.2f, 40);
    Crown(skull, ice, 12, 0.46f, 1.2f);
    Gem(skull, Paint(Blue).Glowing());
    for (const MeshBuilder& side : skull.BothSides()) {
        // Icicles hang from the edge of the cheek guard, with the longer one in front.
        side.Cone({0.16f, -0.14f, 0.19f}, {0.14f, -0.38f, 0.22f}, 0.035f, ice, 4);
        side.Cone({0.22f, -0.16f, 0.08f}, {0.23f, -0.33f, 0.09f}, 0.03f, ice, 4);
    }
}

void BreathOfTheShadow(const MeshBuilder& skull) {
    Hood(skull, Paint(Purple.Shaded(0.55f)).Mottled(), 44);
    // A dark mass fills the hood in place of a face. At the height and width of the eyes its
    // surface lies at a depth of about 0.25, which is where they are set; further back they would
    // sink into it.
    skull.Ellipsoid({0, -0.06f, 0.1f}, {0.18f, 0.22f, 0.17f}, Charcoal);
    skull.Cone({0, 0.17f, 0.13f}, {0, 0.05f, 0.37f}, 0.12f, Purple.Shaded(0.55f), 4);
    for (const MeshBuilder& side : skull.BothSides()) {
        side.At({0.07f, -0.01f, 0.25f}, Euler(0, 22, 18))
            .Ellipsoid({}, {0.045f, 0.017f, 0.015f}, Paint(DarkMagic).Glowing(), 6);
        side.Tube({{{0.14f, 0.2f, 0.06f}, 0.035f}, {{0.2f, 0.33f, -0.05f}, 0.025f}, {{0.18f, 0.39f, -0.26f}, 0}},
                  Charcoal, 4);
    }
}

void CruelRevenge(const MeshBuilder& skull) {
    constexpr Paint crimson = Paint(Red).Shiny();
    Dome(skull, darkIron, 0.12f);
    ClosedFace(skull, darkIron);
    Band(skull, Paint(Fire).Glowing(), 0.018f);
    Crown(skull, darkIron, 8, 0.3f, 1.1f);
    NoseGuard(skull, crimson);
    for (const MeshBuilder& side : skull.BothSides()) {
        // The horns go out and up, then curl down and forward past the cheeks, thinning from 0.07
        // to a point.
        side.Tube({{{0.17f, 0.17f, -0.02f}, 0.07f},
                   {{0.33f, 0.26f, -0.06f}, 0.062f},
                   {{0.44f, 0.13f, 0}, 0.048f},
                   {{0.39f, -0.02f, 0.14f}, 0.032f},
                   {{0.33f, 0.02f, 0.34f}, 0}},
                  crimson);
    }
}

using Recipe = void (*)(const MeshBuilder&);

// Any key without a recipe of its own gets the Barbute, so the result is never null and can be
// called at once.
Recipe RecipeOf(EquipmentItemKey item) {
    using enum EquipmentItemKey;
    switch (item) {
    case Helmet_ArchersHelmet: return ArchersHat;
    case Helmet_GiftOfTheSea: return GiftOfTheSea;
    case Helmet_HelmetOfAncestors: return HelmetOfAncestors;
    case Helmet_GriffinHelmet: return GriffinHelmet;
    case Set_ForestGuardian: return ForestGuardian;
    case Set_OrcHunter: return OrcHunter;
    case Set_HolySet: return HolyHelmet;
    case Set_FrozenTouch: return FrozenTouch;
    case Set_BreathOfTheShadow: return BreathOfTheShadow;
    case Set_CruelRevenge: return CruelRevenge;
    default: return Barbute;
    }
}

} // namespace Helmets
} // namespace

SharedMesh HelmetMeshOf(EquipmentItemKey item) {
    static std::map<EquipmentItemKey, SharedMesh> meshes;
    // A new item gets an empty entry here, which the next lines fill in place. Items that share
    // the Barbute still have one mesh each.
    SharedMesh& mesh = meshes[item];
    if (!mesh) {
        mesh = BuildMesh(Helmets::RecipeOf(item));
    }
    return mesh;
}

} // namespace Halvesk
