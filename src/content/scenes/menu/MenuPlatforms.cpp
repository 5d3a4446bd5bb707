#include "content/scenes/menu/MenuPlatforms.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/windows/WindowKit.h"
#include "foundation/layers/LayerType.h"
#include "platform/rendering/MeshRenderer.h"
#include "ui/menu/MainMenuTeleportsController.h"

namespace Halvesk {

namespace {

constexpr float MarkerHeight = 4.2f;
constexpr Color MarkerColor = Color::Hex(0x5FE8DC);

SharedMesh DeckMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& deck) {
        constexpr float Radius = MenuLayout::PlatformRadius;
        constexpr int PlankCount = 9;
        constexpr float PlankWidth = 2 * (Radius - 0.2f) / PlankCount;
        deck.Lathe({{Radius + 0.3f, -0.6f}, {Radius + 0.15f, -0.08f}}, Palette::Stone, 16);
        deck.Torus({0, -0.06f, 0}, Radius - 0.05f, 0.17f, Palette::DarkWood, 16);
        for (int plank = 0; plank < PlankCount; ++plank) {
            const float x = static_cast<float>(plank - PlankCount / 2) * PlankWidth;
            const float length = 2 * std::sqrt((Radius - 0.1f) * (Radius - 0.1f) - x * x);
            deck.Box({x, -0.05f, 0}, {PlankWidth - 0.03f, 0.1f, length},
                     Palette::Wood.Shaded(plank % 2 ? 1.08f : 0.94f));
        }
    });
    return mesh;
}

/// A column of light under the platform's name, which faces `viewer`.
void FurnishMarker(SceneObject& marker, const Caption& caption, const Vector3& viewer) {
    static const SharedMesh ring = BuildMesh([](const MeshBuilder& light) {
        for (int step = 0; step < 3; ++step) {
            const float rise = static_cast<float>(step);
            light.Torus({0, 0.15f + 0.5f * rise, 0}, 1.7f - 0.3f * rise, 0.07f - 0.015f * rise, MarkerColor, 20);
        }
    });
    static const SharedMaterial glow = MakeMaterial({.shading = Shading::Unlit});

    SceneObject& rings = marker.AddChild("Rings", Axis::Down * (MarkerHeight / 2));
    rings.Add<MeshRenderer>(ring, glow).castsShadows = false;
    AddParticles(marker, "Motes", Particles::Motes(MarkerColor, 2.5f));

    SceneObject& sign = marker.AddChild("Sign", Axis::Up * 1.4f);
    sign.SetRotation(LookRotation(Flat(marker.Position() - viewer)));
    sign.SetLocalScale(1.3f);
    AddLabel(AddBoard(sign, "Board", {400, 170}).Inset(-10), caption, {.size = 84, .typeface = Typeface::Title});
}

MenuPlatform AddPlatform(SceneObject& platforms, const std::string& name, const Caption& caption,
                         const Vector3& position, const Vector3& viewer) {
    SceneObject& floor = platforms.AddChild(name + " platform", position);
    AddModel(floor, "Deck", DeckMesh());
    SceneObject& whileVisited = floor.AddChild("While visited");
    whileVisited.SetActive(position == MenuLayout::MainPlatform);

    SceneObject& marker = floor.AddChild(name, Axis::Up * (MarkerHeight / 2));
    marker.SetLayer(LayerType::ui);
    marker.Add<Collider>(BoxShape{{3.6f, MarkerHeight + 0.4f, 3.6f}}).SetTrigger();
    FurnishMarker(marker, caption, viewer);

    auto& teleporter = marker.Add<MenuTeleporter>();
    teleporter.itemsOfActivePlatform = {whileVisited};
    teleporter.itemsOfInactivePlatform = {marker};
    teleporter.RoomScalePositionVive = floor;
    teleporter.RoomScalePositionOculus = floor;
    teleporter.canvasDirection = floor;
    return {floor, whileVisited, whileVisited.AddChild("Windows", {0, Kit::ReadingHeight, Kit::ReadingDistance}),
            teleporter};
}

/// The main platform lies behind whoever has left it, so a signpost at the edge of the view leads back as well.
void AddWayBack(const MenuPlatform& platform, const MenuPlatforms& all, SceneObject& rig) {
    const float side = -Sign(platform.floor.Position().x);
    SceneObject& post = platform.whileVisited.AddChild("Signpost", {side * 4.3f, 1.5f, 4.2f}, Euler(12, side * 42, 0));
    static const SharedMesh pole = BuildMesh([](const MeshBuilder& wood) {
        wood.Rod({0, -2.2f, 0.1f}, {0, 0.35f, 0.1f}, 0.07f, Palette::DarkWood);
    });
    AddModel(post, "Pole", pole);
    AddButton(AddCanvas(post, "Sign", {230, 90}), "ToMenu", &GameTexts::lbMenu)
        .OnPress(all.teleports, [&teleports = all.teleports, &target = all.main.teleporter, &rig] {
            teleports.Teleport(rig, target);
        });
}

} // namespace

MenuPlatforms AddMenuPlatforms(Scene& scene, SceneObject& rig) {
    using namespace MenuLayout;
    SceneObject& root = scene.Add("Platforms");
    const MenuPlatforms platforms{
        root.Add<MainMenuTeleportsController>(),
        AddPlatform(root, "Menu", &GameTexts::lbMenu, MainPlatform, (ShopPlatform + SpellbookPlatform) / 2),
        AddPlatform(root, "Shop", &CoreTexts::lbShop, ShopPlatform, MainPlatform),
        AddPlatform(root, "Spellbook", &GameTexts::btSpells, SpellbookPlatform, MainPlatform)};
    platforms.teleports.currentTeleportPlatform = platforms.main.teleporter;
    AddWayBack(platforms.shop, platforms, rig);
    AddWayBack(platforms.spellbook, platforms, rig);
    return platforms;
}

} // namespace Halvesk
