/*
 * Builds the three places where the player can stand. Each floor carries a branch that is active
 * during a visit and a marker that is active otherwise, and the teleporter on the marker swaps the
 * two. Since no teleport leads to the main platform at the start, its visited state and the rig's
 * pose are set directly.
 */
#include "content/scenes/menu/MenuPlatforms.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/scenes/maps/MenuSurroundings.h"
#include "content/windows/WindowKit.h"
#include "foundation/layers/LayerType.h"
#include "platform/rendering/MeshRenderer.h"
#include "ui/menu/MainMenuTeleportsController.h"

namespace Halvesk {

namespace {

// The marker's origin is at half this height, 2.1 above the floor, so parts that belong on the
// ground are moved down by the same half.
constexpr float MarkerHeight = 4.2f;
constexpr Color MarkerColor = Color::Hex(0x5FE8DC);

/// A column of light under the platform's name, which faces `viewer`.
void FurnishMarker(SceneObject& marker, const Caption& caption, const Vector3& viewer) {
    // Built on the first call and shared by the three markers, as is the material.
    static const SharedMesh ring = BuildMesh([](const MeshBuilder& light) {
        for (int step = 0; step < 3; ++step) {
            const float rise = static_cast<float>(step);
            // The rings narrow as they rise: heights 0.15, 0.65 and 1.15, radii 1.7, 1.4 and 1.1,
            // thickness 0.07, 0.055 and 0.04.
            light.Torus({0, 0.15f + 0.5f * rise, 0}, 1.7f - 0.3f * rise, 0.07f - 0.015f * rise, MarkerColor, 20);
        }
    });
    static const SharedMaterial glow = MakeMaterial({.shading = Shading::Unlit});

    SceneObject& rings = marker.AddChild("Rings", Axis::Down * (MarkerHeight / 2));
    rings.Add<MeshRenderer>(ring, glow).castsShadows = false;
    AddParticles(marker, "Motes", Particles::Motes(MarkerColor, 2.5f));

    SceneObject& sign = marker.AddChild("Sign", Axis::Up * 1.4f);
    // The sign's Z points away from the viewer, because boards are read from behind their Z.
    // Flattening the direction keeps the sign upright.
    sign.SetRotation(LookRotation(Flat(marker.Position() - viewer)));
    sign.SetLocalScale(1.3f);
    AddLabel(AddBoard(sign, "Board", {400, 170}).Inset(-10), caption, {.size = 84, .typeface = Typeface::Title});
}

MenuPlatform AddPlatform(SceneObject& platforms, const std::string& name, const Caption& caption,
                         const PlatformLayout& layout, const Vector3& viewer) {
    SceneObject& floor = platforms.AddChild(name + " platform", layout.floor);
    SceneObject& whileVisited = floor.AddChild("While visited");
    whileVisited.SetActive(false);

    SceneObject& marker = floor.AddChild(name, Axis::Up * (MarkerHeight / 2));
    marker.SetLayer(LayerType::ui);
    // Slightly taller than the column, 4.6 against 4.2, and a trigger, so it can be pointed at
    // without blocking anything.
    marker.Add<Collider>(BoxShape{{3.6f, MarkerHeight + 0.4f, 3.6f}}).SetTrigger();
    FurnishMarker(marker, caption, viewer);

    auto& teleporter = marker.Add<MenuTeleporter>();
    // `AddSpellbook` appends to this list later, so extend it there and do not replace it. The
    // teleporter sits on the marker and is therefore itself inactive during a visit.
    teleporter.itemsOfActivePlatform = {whileVisited};
    teleporter.itemsOfInactivePlatform = {marker};
    teleporter.RoomScalePositionVive = floor;
    teleporter.RoomScalePositionOculus = floor;
    teleporter.canvasDirection = floor;
    return {floor, whileVisited, whileVisited.AddChild("Windows", {0, Kit::ReadingHeight, Kit::ReadingDistance}),
            teleporter};
}

/// The main platform lies behind whoever has left it, so a button below the windows leads back as well.
void AddWayBack(const MenuPlatform& platform, const MenuPlatforms& all, SceneObject& rig) {
    // `AddSpellbook` finds this post by its name in order to hide it, so the name must stay the
    // same in both places.
    SceneObject& post = platform.windows.AddChild("Way back", {0, -2.65f, -0.7f}, Euler(25, 0, 0));
    // The captures bind to the controller and the teleporter themselves, not to `all`, so the
    // button still works once that local structure is gone.
    AddButton(AddCanvas(post, "Sign", {320, 76}), "ToMenu", &GameTexts::lbMenu)
        .OnPress(all.teleports, [&teleports = all.teleports, &target = all.main.teleporter, &rig] {
            teleports.Teleport(rig, target);
        });
}

} // namespace

MenuPlatforms AddMenuPlatforms(Scene& scene, SceneObject& rig) {
    const MenuLayout layout;
    const Vector3 center = layout.main.floor.position;
    // The main platform's sign is read only from the other two, so it faces the point midway
    // between them, while theirs face the main platform.
    const Vector3 betweenOthers = (layout.shop.floor.position + layout.spellbook.floor.position) / 2;
    SceneObject& root = scene.Add("Platforms");
    const MenuPlatforms platforms{root.Add<MainMenuTeleportsController>(),
                                  AddPlatform(root, "Menu", &GameTexts::lbMenu, layout.main, betweenOthers),
                                  AddPlatform(root, "Shop", &CoreTexts::lbShop, layout.shop, center),
                                  AddPlatform(root, "Spellbook", &GameTexts::btSpells, layout.spellbook, center)};
    // The current platform and the active `whileVisited` branch have to agree; change the starting
    // platform in both, and in the rig's pose.
    platforms.teleports.currentTeleportPlatform = platforms.main.teleporter;
    platforms.main.whileVisited.SetActive(true);
    rig.SetPose(layout.main.floor);
    AddWayBack(platforms.shop, platforms, rig);
    AddWayBack(platforms.spellbook, platforms, rig);
    return platforms;
}

} // namespace Halvesk
