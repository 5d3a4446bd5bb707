/*
 * Adds testers' boards, a fortune ball and a room label to a main menu that already stands. The
 * buttons call small cheat components, which act on the spellbook and shop controllers looked up
 * here. Those controllers and the present must therefore exist before AddMenuCheats runs. The
 * components sit on the objects that carry their buttons or on a parent of them.
 */
#include "content/scenes/menu/Cheats.h"

#include "archery/spellbook/SpellsMenuController.h"
#include "content/Builds.h"
#include "content/models/MeshBuilder.h"
#include "content/windows/WindowKit.h"
#include "devtools/cheats/Cheats.h"
#include "devtools/debug/DebugLabels.h"
#include "foundation/layers/LayerType.h"
#include "platform/widgets/Image.h"
#include "progression/experience/ProgressBarController.h"
#include "progression/gifts/PresentGiftEnabler.h"
#include "progression/shop/ShopController.h"

namespace Halvesk {
namespace {

// The button's text spells this number out on its own, so change both.
constexpr int ExperienceGiven = 5000;
// Shared by the mesh and the collider, so the laser hits just what the player sees.
constexpr float BallRadius = 0.35f;

SharedMesh FortuneBallMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& ball) {
        ball.Sphere({}, BallRadius, Paint(Palette::DarkMagic).Glowing(0.4f).Shiny(), 16);
        ball.Sphere({0, 0, 0}, BallRadius * 0.55f, Paint(Palette::Gold).Glowing(), 10);
    });
    return mesh;
}

/// A small board for testers, with one button under the other.
Area AddCheatBoard(SceneObject& parent, const Vector3& position, float yaw, int buttons) {
    // The height allows 60 plus 1.25 button heights for each row. Callers cut rows of that same
    // height from the top, so the count they pass must match their cuts: three for the spellbook,
    // one for the shop.
    Area board = AddBoard(parent.AddChild("Cheats", position, Euler(0, yaw, 0)), "Board",
                          {560, 60 + Kit::ButtonHeight * 1.25f * static_cast<float>(buttons)}, "Testers");
    return board.Narrowed(500);
}

/// What the stored experience comes to: the level, and the way to the next one.
ProgressBarController& AddLevelIndicator(const Area& area) {
    const Area row = area.Group("LevelIndicator");
    auto& indicator = row.Object().Add<ProgressBarController>();
    // CutLeft takes 150 off for the level's text and leaves the remainder in rest. The dark plate
    // and the gold fill are laid on that remainder, so the cut has to come first.
    Area rest = row.Centered({row.Size().x, 56});
    indicator.levelText = AddLabel(rest.CutLeft(150), {}, {.size = 40, .color = Kit::Ink, .typeface = Typeface::Bold});
    AddPlate(rest, Palette::DarkLeather, 12);
    const Area fill = rest.Inset(7);
    indicator.fillImage = AddPlate(fill, Palette::Gold, 0);
    indicator.fillImage->fillMethod = FillMethod::Horizontal;
    indicator.fillImage->bottomShade = 0.7f;
    return indicator;
}

void AddSpellbookCheats(const MenuPlatform& spellbook) {
    const Ref<SpellsMenuController> book = spellbook.floor.Get<SpellsMenuController>();
    Area board = AddCheatBoard(spellbook.floor, {-6.4f, 2.9f, 3.6f}, -50, 3);

    // On the board, which a release build switches off with them.
    auto& spellsGiver = board.Object().Add<SpellsGiver>();
    spellsGiver.spellController = book;
    AddButton(board.CutTop(Kit::ButtonHeight * 1.25f).Narrowed(480), "UnlockAllSpells", "Unlock all spells")
        .OnPress(spellsGiver, &SpellsGiver::UnlockAllSpells);

    auto& expGiver = board.Object().Add<ExpGiver>();
    expGiver.spellController = book;
    // GiveExp needs an amount, so a lambda supplies it, where UnlockAllSpells can be passed as it
    // is. The reference it holds is to a component of the board that also carries the button.
    AddButton(board.CutTop(Kit::ButtonHeight * 1.25f).Narrowed(480), "GiveExperience", "Give 5000 experience")
        .OnPress(expGiver, [&expGiver] { expGiver.GiveExp(ExperienceGiven); });
    expGiver.levelIndicator = AddLevelIndicator(board.CutTop(Kit::ButtonHeight * 1.25f).Narrowed(480));
}

void AddShopCheats(const MenuPlatform& shop, PresentGiftEnabler& present) {
    // Looks through switched-off objects too, since a shop window may be closed while the menu is
    // being built.
    const Ref<ShopController> controller = shop.windows.GetInChildren<ShopController>(Inactive::Include);
    Area board = AddCheatBoard(shop.floor, {6.4f, 2.9f, 3.6f}, 50, 1);
    auto& goldGiver = board.Object().Add<GoldGiver>();
    goldGiver.shopController = controller;
    // The amount is not passed from here: GiveGold takes none, and the 10000 is only the button's
    // wording.
    AddButton(board.CutTop(Kit::ButtonHeight * 1.25f).Narrowed(480), "GiveGold", "Give 10000 gold")
        .OnPress(goldGiver, &GoldGiver::GiveGold);

    SceneObject& fortune = shop.floor.AddChild("FortuneReseter", {5.6f, 1.5f, 2.4f});
    auto& reseter = fortune.Add<FortuneReseter>();
    SceneObject& ball = AddModel(fortune, "FortuneBall", FortuneBallMesh()).Object();
    // Where the menu's lasers reach.
    ball.SetLayer(LayerType::ui);
    ball.Add<Collider>(SphereShape{BallRadius});
    // Both gifts are offered again at the next menu load.
    ball.Add<VrButton>().FireButtonEvent.Add(&reseter, [&reseter, &present] {
        reseter.ResetFortune();
        present.ResetPresent();
    });
    reseter.oculusFortuneResetBall = ball;
}

/// Over the spellbook's board, outside release builds: the name of the room that this client made last.
void AddRoomLabel(const MenuPlatform& spellbook) {
    // Clear of the top of the board below, which grows both ways from its middle.
    const float aboveBoard = 4.25f + Kit::ButtonHeight * 1.25f * Kit::Scale / 2;
    // Uses the same X, Z and yaw as the spellbook's board, and has to move with it. A further row
    // on that board raises its top by half a row, and this height must then rise as well.
    SceneObject& plate = spellbook.floor.AddChild("RoomDebug", {-6.4f, aboveBoard, 3.6f}, Euler(0, -50, 0));
    const Area canvas = AddCanvas(plate, "Canvas", {560, 150});
    AddPlate(canvas, Palette::DarkLeather.Shaded(0.6f).WithAlpha(0.9f), 24);
    Area lines = canvas.Narrowed(520);
    auto& label = plate.Add<debugtext>();
    label.text1 = AddLabel(lines.CutTop(60), "Rooms", {.size = 44, .color = Kit::Cream, .isOutlined = true});
    label.text2 = AddLabel(lines, "none made yet", {.size = 40, .color = Palette::Gold, .isOutlined = true});
}

} // namespace

void AddMenuCheats(const MainMenuAnchors& menu, PresentGiftEnabler& present) {
    AddSpellbookCheats(menu.spellbook);
    AddShopCheats(menu.shop, present);
    menu.scene.Add("ResetFirstTime").Add<ResetFirstTime>();
    // The label is left out of a release build altogether, while the objects above are added in
    // any build.
    if (!BuildSettings().IsReleaseBuild) {
        AddRoomLabel(menu.spellbook);
    }
}

} // namespace Halvesk
