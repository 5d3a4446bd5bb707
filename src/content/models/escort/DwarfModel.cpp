/*
 * Builds the dwarf's meshes from simple solids and hangs them on a humanoid rig. AddDwarfFigure
 * makes the rig, puts one body mesh on the hip bone and gives the weapon bone a child object for
 * each weapon. The body is drawn by helpers that add to one shared builder through a
 * HumanoidDraft. Finished meshes stay in function-local maps, by look and by weapon, so later
 * dwarves share them; the maps have no lock, so calls must not overlap on several threads.
 */
#include "content/models/escort/DwarfModel.h"

#include "content/models/Palette.h"
#include "content/models/enemies/EnemyWeapons.h"
#include "content/models/enemies/HumanoidModel.h"
#include "content/models/enemies/HumanoidRig.h"
#include "platform/animation/Animator.h"

#include <array>
#include <map>

namespace Halvesk {
namespace {

using namespace HumanoidBuild;

// The clothes travel inside the HumanoidDraft to the trunk, limb, armour and headgear helpers.
// Beard and braids are not part of it, so DrawDwarfHead takes the whole look beside the draft.
struct DwarfLook {
    HumanoidLook clothes;
    Color beard;
    bool hasBraids;
};

// Filled once, on the first call. A row's position is the number that callers pass as `look`, so a
// new order changes which dwarf a number gives, and a larger DwarfLooks needs another row here.
const std::array<DwarfLook, DwarfLooks>& Looks() {
    static const std::array<DwarfLook, DwarfLooks> looks = [] {
        const auto look = [](Color cloth, Color metal, HumanoidLook::Headgear helmet, HumanoidLook::Armour armour) {
            return HumanoidLook{.skin = Palette::Skin.Shaded(0.92f),
                                .cloth = cloth,
                                .metal = metal,
                                .headgear = helmet,
                                .armour = armour,
                                .size = DwarfSize,
                                .girth = DwarfGirth,
                                .hasShield = true};
        };
        using enum HumanoidLook::Headgear;
        using enum HumanoidLook::Armour;
        return std::array<DwarfLook, DwarfLooks>{{
            {look(Palette::Blue, Palette::Steel, HornedHelm, Plate), Palette::Rust, true},
            {look(Palette::Red, Palette::Bronze, Cap, Leather), Palette::Charcoal, false},
            {look(Palette::Green, Palette::Iron, GreatHelm, Plate), Palette::Straw.Shaded(0.8f), true},
            {look(Palette::Purple, Palette::Steel, Cap, Plate), Palette::Linen.Shaded(0.9f), false},
        }};
    }();
    return looks;
}

// Coordinates are relative to the head bone. Shapes drawn through BothSides are given for one side
// and repeated on the other. The brows take the beard's paint, so both change together.
void DrawDwarfHead(const HumanoidDraft& draft, const DwarfLook& look) {
    const MeshBuilder head = draft.On(Bone::Head);
    const Paint skin = draft.Skin();
    const Paint beard = Paint(look.beard).Mottled(0.1f);
    head.BevelledBox({0, 0.42f, 0.06f}, {0.7f, 0.66f, 0.72f}, 0.2f, skin);
    head.Ellipsoid({0, 0.36f, 0.46f}, {0.13f, 0.15f, 0.13f}, skin.color.Shaded(0.9f));
    for (const MeshBuilder& half : head.BothSides()) {
        half.Box({0.15f, 0.5f, 0.41f}, {0.1f, 0.06f, 0.04f}, Palette::Charcoal);
        half.Beam({0.05f, 0.6f, 0.42f}, {0.27f, 0.58f, 0.39f}, {0.1f, 0.07f}, beard);
        half.Ellipsoid({0.37f, 0.42f, 0.02f}, {0.06f, 0.13f, 0.1f}, skin);
    }
    // The beard falls from the cheeks to the belly.
    head.TaperedBox({0, 0.4f, 0.3f}, {0.78f, 0.5f}, {0.7f, 0.42f}, -0.34f, beard);
    // The negative height makes the box hang from its origin, narrowing from 0.72 to 0.24 in width
    // over 0.95 downwards.
    head.At({0, 0.08f, 0.42f}, Euler(-8, 0, 0)).TaperedBox({}, {0.72f, 0.34f}, {0.24f, 0.16f}, -0.95f, beard);
    head.Box({0, 0.27f, 0.5f}, {0.36f, 0.06f, 0.05f}, Palette::Blood.Shaded(0.4f));
    if (look.hasBraids) {
        for (const MeshBuilder& half : head.BothSides()) {
            half.Tube({{{0.22f, 0.1f, 0.42f}, 0.08f}, {{0.26f, -0.4f, 0.5f}, 0.06f}, {{0.22f, -0.75f, 0.44f}, 0.03f}},
                      beard, 5);
            // The gold ring has to be wider than the braid it clasps: the tube is about 0.05 in
            // radius at height -0.5, the ring 0.075.
            half.Rod({0.24f, -0.5f, 0.48f}, {0.24f, -0.62f, 0.47f}, 0.075f, Paint(Palette::Gold).Shiny(), 5);
        }
    }
}

void DrawDwarfTrunk(const HumanoidDraft& draft) {
    const MeshBuilder chest = draft.AroundTrunk(Bone::Chest);
    chest.Lathe({{0.6f, -0.15f}, {0.76f, 0.25f}, {0.84f, 0.7f}, {0.72f, 1.04f}, {0.34f, 1.26f}}, draft.Cloth());
    const MeshBuilder hips = draft.AroundTrunk(Bone::Hips);
    // A mail skirt to the knees: the legs look as short as a dwarf's.
    hips.Lathe({{0.9f, -0.95f}, {0.76f, -0.2f}, {0.66f, 0.22f}}, Paint(draft.look.metal.Shaded(0.7f)).Mottled(0.12f));
    // The belt must lie outside the skirt's upper edge. At height 0.1 the mail has narrowed to a
    // radius of about 0.69, just inside the belt's 0.7.
    hips.Lathe({{0.7f, 0.1f}, {0.7f, 0.34f}}, Palette::DarkLeather);
    hips.BevelledBox({0, 0.22f, 0.7f}, {0.34f, 0.26f, 0.1f}, 0.05f, Paint(Palette::Gold).Shiny());
}

/// Smooth, rounded steel, with no spikes or bones: nobody should take a dwarf for an orc across the road.
void DrawDwarfArmour(const HumanoidDraft& draft) {
    // Plate adds a breastplate and forearm guards; any other armour value gets the leather jerkin
    // and bare sleeves. The shoulder pieces go on in both cases.
    const bool isPlated = draft.look.armour == HumanoidLook::Armour::Plate;
    if (isPlated) {
        // The plate has to stay outside the tunic from DrawDwarfTrunk: at height 0.4 its radius is
        // 0.8 against about 0.79 for the cloth, at 0.7 about 0.88 against 0.84.
        draft.AroundTrunk(Bone::Chest)
            .Lathe({{0.66f, 0.05f}, {0.8f, 0.4f}, {0.88f, 0.72f}, {0.76f, 1.02f}, {0.4f, 1.2f}}, draft.Metal());
        draft.AroundTrunk(Bone::Chest).Torus({0, 0.4f, 0}, 0.84f, 0.06f, Paint(Palette::Gold).Shiny(), 10);
    } else {
        draft.AroundTrunk(Bone::Chest)
            .Lathe({{0.64f, 0.1f}, {0.8f, 0.5f}, {0.84f, 0.8f}, {0.7f, 1.05f}}, Paint(Palette::Leather).Mottled());
    }
    for (const Side& side : Sides) {
        const MeshBuilder shoulder = draft.On(side.upperArm, side).Scaled({1.2f, 1, 1.2f}).At({0.05f, 0, 0});
        shoulder.Lathe({{0.42f, -0.3f}, {0.4f, -0.05f}, {0.28f, 0.16f}, {0, 0.24f}}, draft.Metal(), 8);
        shoulder.Torus({0, -0.28f, 0}, 0.41f, 0.04f, Paint(Palette::Gold).Shiny(), 8);
        if (isPlated) {
            draft.On(side.forearm, side).Lathe({{0.24f, -0.62f}, {0.3f, -0.3f}, {0.22f, 0}}, draft.Metal(), 6);
        }
    }
}

void DrawDwarfLimbs(const HumanoidDraft& draft, const Side& side) {
    // Thickens the limbs by a fifth across but leaves Y at 1, so that their lengths still match
    // the distances between the joints.
    const Vector3 bulk{1.2f, 1, 1.2f};
    const auto limb = [&](Bone bone) { return draft.On(bone, side).Scaled(bulk); };
    // Runs 0.05 past the elbow, while the forearm starts 0.1 above it; the overlap keeps the joint
    // closed when the arm bends. Thigh and shin overlap at the knee in the same way.
    limb(side.upperArm)
        .Lathe({{0.17f, -UpperArmLength - 0.05f}, {0.25f, -0.4f}, {0.3f, 0}, {0.17f, 0.22f}}, draft.Cloth(), 6);
    const MeshBuilder forearm = limb(side.forearm);
    forearm.Lathe({{0.16f, -0.62f}, {0.24f, -0.16f}, {0.17f, 0.1f}}, Palette::Leather, 6);
    forearm.BevelledBox({0, -ForearmLength, 0}, {0.3f, 0.32f, 0.32f}, 0.08f, draft.Skin());
    limb(side.thigh).Lathe({{0.22f, -ThighLength - 0.05f}, {0.3f, -0.3f}, {0.27f, 0.1f}}, draft.Cloth(), 6);
    limb(side.shin).Lathe({{0.22f, -ShinLength - 0.02f}, {0.28f, -0.36f}, {0.22f, 0.08f}}, Palette::DarkLeather, 6);
    limb(side.foot).TaperedBox({0, -AnkleHeight, 0.14f}, {0.44f, 0.8f}, {0.36f, 0.46f}, 0.3f, Palette::DarkLeather,
                               {0, -0.12f});
}

// A `finestDetail` of 0 draws everything; a value above 0 goes to WithoutDetailUnder for a coarser
// mesh of the same dwarf.
SharedMesh BodyMesh(const DwarfLook& look, float finestDetail) {
    return BuildMesh([&](const MeshBuilder& builder) {
        const HumanoidDraft draft{finestDetail > 0 ? builder.WithoutDetailUnder(finestDetail) : builder, look.clothes};
        DrawDwarfTrunk(draft);
        for (const Side& side : Sides) {
            DrawDwarfLimbs(draft, side);
        }
        DrawDwarfArmour(draft);
        DrawDwarfHead(draft, look);
        DrawHeadgear(draft);
        // A round shield, larger than an orc's, that covers the dwarf from beard to knee.
        DrawShield(draft.On(Bone::LeftForearm).At(ShieldCenter, Euler(0, 0, 90)).At({}, {}, 1.35f), look.clothes);
    });
}

struct DwarfMeshes {
    SharedMesh body;
    SharedMesh shadow;
};

// The lookup adds an empty entry, and an empty body means that the meshes are still to be built. A
// std::map does not move its elements when it grows, so the returned reference stays valid. `look`
// indexes the array unchecked and must lie between 0 and DwarfLooks - 1.
const DwarfMeshes& MeshesOf(int look) {
    static std::map<int, DwarfMeshes> meshes;
    DwarfMeshes& built = meshes[look];
    if (!built.body) {
        const DwarfLook& chosen = Looks()[static_cast<std::size_t>(look)];
        built = {BodyMesh(chosen, 0), BodyMesh(chosen, 1.2f)};
    }
    return built;
}

SharedMesh WeaponMesh(DwarfWeapon weapon) {
    static std::map<DwarfWeapon, SharedMesh> meshes;
    SharedMesh& mesh = meshes[weapon];
    if (!mesh) {
        HumanoidLook look{.cloth = Palette::Leather, .metal = Palette::Steel};
        switch (weapon) {
        case DwarfWeapon::Hammer: look.weapon = HumanoidLook::Weapon::Hammer; break;
        case DwarfWeapon::Axe: look.weapon = HumanoidLook::Weapon::GreatAxe; break;
        case DwarfWeapon::Mace: look.weapon = HumanoidLook::Weapon::Mace; break;
        // No weapon is set in the look, because the builder below draws the pick itself and does
        // not pass the look on.
        case DwarfWeapon::Pick: break;
        }
        mesh = BuildMesh([&](const MeshBuilder& grip) {
            if (weapon != DwarfWeapon::Pick) {
                DrawHandWeapon(grip.At({}, {}, 0.85f), look);
                return;
            }
            grip.Rod({0, -0.25f, 0}, {0, 1.25f, 0}, 0.06f, Palette::Wood);
            grip.At({0, 1.2f, 0})
                .Tube({{{0, -0.05f, -0.55f}, 0.02f}, {{0, 0.05f, 0}, 0.09f}, {{0, -0.05f, 0.55f}, 0.02f}},
                      Paint(Palette::Iron).Shiny(0.6f), 5);
        });
    }
    return mesh;
}

} // namespace

DwarfFigure AddDwarfFigure(SceneObject& parent, int look) {
    SceneObject& figure = parent.AddChild("Figure");
    figure.SetLocalScale(DwarfSize);
    const HumanoidRig rig(figure, DwarfGirth);

    // The remainder wraps larger numbers round, so 5 gives look 1. A negative number would stay
    // negative, so `look` must be 0 or more.
    const DwarfMeshes& meshes = MeshesOf(look % DwarfLooks);
    auto& body = rig[Bone::Hips].Add<MeshRenderer>(meshes.body);
    body.shadowMesh = meshes.shadow;
    body.bones = rig.UpTo(Bone::SheathedWeapon);
    body.reach = 4;

    DwarfFigure result{.figure = figure, .animator = figure.Add<Animator>(DwarfGraph())};
    // Goes through the enum's values in order, so an index into `weapons` is the DwarfWeapon
    // value: weapons[1] holds the axe. All of them are added and none is hidden here.
    for (int weapon = 0; weapon < DwarfWeaponCount; ++weapon) {
        result.weapons.emplace_back(
            AddModel(rig[Bone::Weapon], "Weapon", WeaponMesh(static_cast<DwarfWeapon>(weapon))).Object());
    }
    // An empty object that marks the place; the shield itself is part of the body mesh, drawn in
    // BodyMesh at the same ShieldCenter.
    result.shield = rig[Bone::LeftForearm].AddChild("Shield", ShieldCenter);
    return result;
}

} // namespace Halvesk
