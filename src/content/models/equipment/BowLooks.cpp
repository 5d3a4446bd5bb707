/*
 * Gives each equipment item the mesh of its bow. BowStyleOf chooses paints, ornament and heft for
 * an item, and BowMeshOf has the mesh built from them. Meshes are kept by item, so the work is
 * done at the first request and later ones share the result.
 */
#include "content/models/equipment/BowLooks.h"

#include "content/models/archery/BowModel.h"

#include <map>

namespace Halvesk {
namespace {

BowStyle BowStyleOf(EquipmentItemKey item) {
    using namespace Palette;
    using enum EquipmentItemKey;
    constexpr Paint steel = Paint(Steel).Shiny();
    constexpr Paint gold = Paint(Gold).Shiny();
    constexpr Paint darkIron = Paint(DarkIron).Shiny(0.6f);

    // Limbs, lining, fittings, grip, the ornament and its paint, a gem, and the heft.
    switch (item) {
    // The values are matched by position. This bow has no gem of its own, but the empty braces
    // must stay, because the heft of 1.1 comes after it; rows that stop early take the defaults
    // for the rest.
    case Bow_SteelDefender:
        return {Paint(Iron).Shiny(), darkIron, steel, DarkLeather, BowOrnament::Plates, steel, {}, 1.1f};
    case Bow_NaturesCall: return {Bark, Grass, PaleWood, Rope, BowOrnament::Leaves, Leaf, Paint(Amber).Glowing(0.5f)};
    case Bow_BowOfAlliance: return {Blue, Linen, gold, Red, BowOrnament::Plates, gold, Paint(Red).Shiny()};
    case Set_ForestGuardian:
        return {Pine, Straw, gold, Leather, BowOrnament::Leaves, Amber, Paint(Grass).Glowing(), 1.1f};
    case Set_OrcHunter: return {DarkWood, Red, Bone, Fur, BowOrnament::Spikes, Bone, Paint(OrcSkin).Shiny(), 1.25f};
    case Set_HolySet:
        return {Snow, gold, gold, Blue, BowOrnament::Feathers, Paint(Snow).Glowing(0.3f), Paint(Flame).Glowing()};
    case Set_FrozenTouch:
        return {Paint(Ice).Shiny(),   Snow, steel, Slate, BowOrnament::Crystals, Paint(Ice).Glowing(0.5f),
                Paint(Blue).Glowing()};
    case Set_BreathOfTheShadow:
        return {Charcoal, Paint(DarkMagic).Glowing(), darkIron, Purple, BowOrnament::Feathers,
                Purple,   Paint(DarkMagic).Glowing()};
    case Set_CruelRevenge:
        return {darkIron,           Paint(Fire).Glowing(), Blood, Charcoal, BowOrnament::Spikes,
                Paint(Red).Shiny(), Paint(Fire).Glowing(), 1.3f};
    // An item without a row gets the default style, not an error.
    default: return {};
    }
}

} // namespace

SharedMesh BowMeshOf(EquipmentItemKey item) {
    // The default bow is put in beforehand with its own mesh, so it does not go through
    // BowStyleOf.
    static std::map<EquipmentItemKey, SharedMesh> meshes{{DefaultBow, WoodenBowMesh()}};
    // Looking up a new item inserts an empty mesh, and filling it through the reference stores it
    // in the map.
    SharedMesh& mesh = meshes[item];
    if (!mesh) {
        mesh = BuildBowMesh(BowStyleOf(item));
    }
    return mesh;
}

} // namespace Halvesk
