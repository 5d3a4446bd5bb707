/*
 * Sets up the two gold gifts on the main menu's platform: a present on a pedestal and a daily sack
 * on a trader's stall. The meshes are modelled in code, built once and shared. Both gifts go
 * through the same two helpers, one for the gold and its floating text, the other for the trigger
 * and outline that let a hand take them. The present's pickup is wired here, while the sack's is
 * left to its own reward component.
 */
#include "content/scenes/menu/Gifts.h"

#include "content/models/MeshBuilder.h"
#include "content/models/ParticlePresets.h"
#include "content/sounds/ui/MenuSounds.h"
#include "foundation/layers/LayerType.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Outline.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widget.h"
#include "player/items/OutlineController.h"
#include "player/items/PickableInteracter.h"
#include "progression/gifts/DailyRewardController.h"
#include "progression/gifts/GoldGiftController.h"
#include "progression/gifts/PlayerWealthCalculator.h"
#include "progression/gifts/PresentGiftController.h"
#include "progression/gifts/PresentGiftEnabler.h"
#include "progression/gifts/SackWithDailyReward.h"
#include "ui/floating/PointsFloatText.h"

namespace Halvesk {
namespace {

// On the main platform's floor, where the player looks along Z. Both lie within an arm's reach of its middle.
constexpr Vector3 PresentPlace{-0.95f, 0, 0.85f};
constexpr Vector3 StallPlace{1.75f, 0, 1.05f};
// Both the top of the pedestal's mesh and the height at which the gift is placed, so the present
// stays on it when this changes.
constexpr float PedestalHeight = 1.45f;
// The stall's upper face is built to end at this height, and SackOnCounter starts from it.
constexpr float CounterHeight = 1.7f;
constexpr Vector3 PresentSize{0.5f, 0.4f, 0.5f};
/// Where the sack stands on the counter, from the stall's middle.
constexpr Vector3 SackOnCounter{-0.55f, CounterHeight, -0.2f};

// The profile pairs a radius with a height, from the foot up. The upper three points are measured
// down from PedestalHeight, so a taller pedestal stretches the shaft between 0.2 and 1.25 and
// keeps its foot and head.
SharedMesh PedestalMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& pedestal) {
        pedestal.Lathe({{0.32f, 0},
                        {0.3f, 0.12f},
                        {0.16f, 0.2f},
                        {0.13f, PedestalHeight - 0.2f},
                        {0.26f, PedestalHeight - 0.08f},
                        {0.3f, PedestalHeight}},
                       Palette::PaleStone, 10);
    });
    return mesh;
}

/// Standing on its bottom face, with the bow on its lid.
SharedMesh PresentMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& present) {
        const Paint wrapping = Paint(Palette::Red).Shiny(0.3f);
        const Paint ribbon = Paint(Palette::Gold).Shiny(0.6f);
        // Raised by half its height, so the bottom lies at zero and the gift can be placed
        // straight on the pedestal.
        present.BevelledBox({0, PresentSize.y / 2, 0}, PresentSize, 0.02f, wrapping);
        // The ribbon is 0.01 larger than the box, so it stands out by 0.005 on either side. At
        // equal size the two faces would share a plane and flicker.
        present.Box({0, PresentSize.y / 2, 0}, {PresentSize.x + 0.01f, PresentSize.y + 0.01f, 0.07f}, ribbon);
        present.Box({0, PresentSize.y / 2, 0}, {0.07f, PresentSize.y + 0.01f, PresentSize.z + 0.01f}, ribbon);
        for (const float yaw : {45.0f, -45.0f}) {
            // Two rings tipped upright and turned 45 degrees either way cross to make the loops of
            // the bow, and the small sphere is its knot.
            present.At({0, PresentSize.y + 0.06f, 0}, Euler(90, yaw, 0)).Torus({}, 0.07f, 0.025f, ribbon, 10);
        }
        present.Sphere({0, PresentSize.y + 0.03f, 0}, 0.035f, ribbon);
    });
    return mesh;
}

/// A bellied sack of coarse cloth tied at the neck, with coins heaped in its mouth.
SharedMesh SackMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& sack) {
        sack.Lathe({{0.12f, 0},
                    {0.2f, 0.05f},
                    {0.22f, 0.15f},
                    {0.19f, 0.27f},
                    {0.09f, 0.34f},
                    {0.07f, 0.37f},
                    {0.12f, 0.44f},
                    {0.1f, 0.46f}},
                   Paint(Palette::Rope).Mottled(0.25f), 9);
        // The cord lies at 0.36, just by the narrowest point of the profile, 0.07 at 0.37. Its
        // ring of 0.075 has to follow if the neck is reshaped.
        sack.Torus({0, 0.36f, 0}, 0.075f, 0.018f, Palette::DarkLeather, 8);
        const Paint gold = Paint(Palette::Gold).Shiny(0.8f).Glowing(0.15f);
        sack.Lathe({{0.1f, 0.42f}, {0.07f, 0.47f}, {0.0f, 0.49f}}, gold, 8);
        for (int coin = 0; coin < 4; ++coin) {
            // Steps of 1.7 radians, about 97 degrees, put the four coins at 0, 97, 195 and 292
            // degrees, so no two fall on the same spot. The factor 57.3 below turns radians into
            // degrees for Euler.
            const float angle = static_cast<float>(coin) * 1.7f;
            sack.At({std::cos(angle) * 0.2f, 0.01f, std::sin(angle) * 0.2f - 0.08f}, Euler(0, angle * 57.3f, 4))
                .Lathe({{0.035f, 0}, {0.035f, 0.012f}}, gold, 10);
        }
    });
    return mesh;
}

/// A little trader's counter, open towards -Z, with a striped cloth hung along its front. It has no awning: one at
/// the height of the player's eyes hid the way to the shop, and one above his head came into the view straight up.
SharedMesh StallMesh() {
    static const SharedMesh mesh = BuildMesh([](const MeshBuilder& stall) {
        constexpr float width = 1.7f;
        constexpr float depth = 0.8f;
        constexpr float clothDrop = 0.55f;
        const Paint wood = Paint(Palette::Wood).Mottled(0.15f);
        // Centred 0.04 below the counter's height and 0.08 thick, so its upper face is exactly at
        // CounterHeight. The legs stop at its underside.
        stall.Box({0, CounterHeight - 0.04f, 0}, {width, 0.08f, depth}, Palette::PaleWood);
        stall.Box({0, CounterHeight / 2, 0.05f}, {width - 0.1f, CounterHeight - 0.1f, depth - 0.15f}, wood);
        for (const float x : {-width / 2 + 0.05f, width / 2 - 0.05f}) {
            for (const float z : {-depth / 2, depth / 2}) {
                stall.Beam({x, 0, z}, {x, CounterHeight - 0.08f, z}, {0.08f, 0.08f}, Palette::DarkWood);
            }
        }
        constexpr int stripes = 6;
        // The cloth hangs 0.02 in front of the counter's edge at -0.4, so the two do not share a
        // plane.
        constexpr float front = -depth / 2 - 0.02f;
        for (int stripe = 0; stripe < stripes; ++stripe) {
            // The cast keeps the division in floats; with two ints it would give zero for all six
            // stripes. The first stripe runs from -0.85 to about -0.57, and the last ends at 0.85.
            const float from = -width / 2 + width * static_cast<float>(stripe) / stripes;
            const float to = from + width / stripes;
            const Paint cloth = stripe % 2 == 0 ? Paint(Palette::Linen) : Paint(Palette::Blue);
            stall.Sheet({{from, CounterHeight - 0.08f - clothDrop, front},
                         {to, CounterHeight - 0.08f - clothDrop, front},
                         {to, CounterHeight - 0.08f, front},
                         {from, CounterHeight - 0.08f, front}},
                        cloth);
        }
        // A chest and a heap of coins at the far end of the counter.
        stall.BevelledBox({0.45f, CounterHeight + 0.14f, 0.1f}, {0.5f, 0.28f, 0.34f}, 0.03f, Palette::DarkWood);
        stall.Box({0.45f, CounterHeight + 0.29f, 0.1f}, {0.52f, 0.03f, 0.36f}, Paint(Palette::Bronze).Shiny());
        stall.Lathe({{0.16f, CounterHeight}, {0.1f, CounterHeight + 0.06f}, {0, CounterHeight + 0.08f}},
                    Paint(Palette::Gold).Shiny(0.8f), 9);
    });
    return mesh;
}

/// "+20 gold" in gold, outlined, that faces the player, fades and removes itself.
Template GoldTextTemplate() {
    static const Template text("GiftGoldText", [](SceneObject& root) {
        // The pattern starts switched off, and no wording is set on it here.
        root.SetActive(false);
        auto& words = root.Add<Text>();
        words.size = {160, 20};
        words.fontSize = 12;
        words.color = Palette::Gold;
        root.Add<WidgetOutline>().width = 1.2f;
        auto& floating = root.Add<PointsFloatText>();
        floating.isRewardText = true;
        // The outline is already added above, so the floating text is told not to make its own.
        floating.makeOutline = false;
        floating.lifeTime = 2;
        floating.vanishTime = 0.6f;
    });
    return text;
}

// The controller goes on the gift's own object, where AddPresent fetches it again with Get. The
// eye is kept for as long as the gift lives, so it must be the menu's lasting camera object.
GoldGiftController& AddGoldGift(SceneObject& gift, SceneObject& eye, int amount) {
    auto& gold = gift.Add<GoldGiftController>();
    gold.goldAmount = amount;
    gold.playerCamera = eye;
    gold.floatingText = GoldTextTemplate();
    return gold;
}

/// Something that the menu hands reach: a trigger on the controllers' layer, outlined while a hand hovers it.
PickableInteracter& MakeTakeable(SceneObject& item, const Shape& shape, const Vector3& center) {
    // The trigger detects a hand without pushing against it. The interacter is made before the
    // outline controller, which needs it to know what is being hovered.
    item.SetLayer(LayerType::controller);
    auto& interacter = item.Add<PickableInteracter>();
    interacter.collider = item.Add<Collider>(shape, center).SetTrigger();
    auto& highlight = item.Add<OutlineController>();
    highlight.pickableInteracter = interacter;
    highlight.outline = item.Add<Outline>();
    highlight.outline->width = 0.012f;
    return interacter;
}

PresentGiftEnabler& AddPresent(const MainMenuAnchors& menu, SceneObject& eye) {
    SceneObject& stand = menu.main.floor.AddChild("Present", PresentPlace, Euler(0, 30, 0));
    AddModel(stand, "Pedestal", PedestalMesh());
    // Sits on the stand and not on the gift it refers to, so the gift can be switched off while
    // the enabler and the pedestal remain.
    auto& enabler = stand.Add<PresentGiftEnabler>();
    enabler.playerWealthCalculator = stand.Add<PlayerWealthCalculator>();

    SceneObject& present = stand.AddChild("Gift", {0, PedestalHeight, 0});
    enabler.presentObject = present;
    // The amount is copied as it stands now; a later change to the enabler's value does not reach
    // this controller. This call must come before the Get below, which looks for the component it
    // adds.
    AddGoldGift(present, eye, enabler.presentGoldConstantValue);
    auto& controller = present.Add<PresentGiftController>();
    controller.goldGiftController = present.Get<GoldGiftController>();
    controller.presentRenderers = {AddModel(present, "Box", PresentMesh())};
    controller.explosionSound = present.Add<AudioSource>(PresentBurstSound());

    ParticleSystem& glitter =
        AddParticles(present, "Glitter", Particles::Motes(Palette::Gold, 0.5f), {0, PresentSize.y / 2, 0});
    controller.particleSystemsDisabledOnOpening = {glitter.Object()};
    ParticleSystem& burst =
        AddParticles(present, "Burst", Particles::Sparks(Palette::Gold, 1.2f), {0, PresentSize.y / 2, 0});
    ParticleSystem& confetti =
        AddParticles(present, "Confetti", Particles::Debris(Palette::Red, 0.5f), {0, PresentSize.y, 0});
    // Both bursts begin switched off, or they would go off as soon as the menu appears. The
    // controller's two lists hold what opening the present stops, the glitter, and what it starts.
    burst.Object().SetActive(false);
    confetti.Object().SetActive(false);
    controller.particleSystemsEnabledOnOpening = {burst.Object(), confetti.Object()};

    PickableInteracter& opening =
        MakeTakeable(present, BoxShape{PresentSize + Vector3{0.2f}}, {0, PresentSize.y / 2, 0});
    // After the gift is opened it can no longer be picked up, so a second grab does not open it
    // again. The object handed to the handler is not needed.
    opening.OnPickedUp.Add(&controller, [&controller, &opening](Ref<SceneObject>) {
        controller.PickupGift();
        opening.isPickable = false;
    });
    return enabler;
}

void AddDailySack(const MainMenuAnchors& menu, SceneObject& eye) {
    // The yaw turns the counter's open side, its -Z, to the middle of the platform: the bearing of
    // StallPlace is atan2(1.75, 1.05), about 59 degrees. A stall moved elsewhere needs a new yaw.
    SceneObject& stall = menu.main.floor.AddChild("DailyRewardStall", StallPlace, Euler(0, 60, 0));
    AddModel(stall, "Stall", StallMesh());
    SceneObject& sack = stall.AddChild("DailySack", SackOnCounter, Euler(0, 20, 0));
    AddModel(sack, "Sack", SackMesh());
    auto& daily = sack.Add<SackWithDailyReward>();
    daily.goldGiftController = AddGoldGift(sack, eye, 20);
    // The capsule's radius of 0.26 is a little more than the sack's belly of 0.22, so a hand need
    // not touch the cloth exactly.
    daily.pickableInteracter = MakeTakeable(sack, CapsuleShape{.radius = 0.26f, .height = 0.6f}, {0, 0.25f, 0});
    stall.Add<DailyRewardController>().reward = sack;
}

} // namespace

// Hands back the present's enabler because AddMenuCheats needs it for the fortune ball. The sack
// has nothing to hand on.
PresentGiftEnabler& AddMenuGifts(const MainMenuAnchors& menu, SceneObject& eye) {
    PresentGiftEnabler& present = AddPresent(menu, eye);
    AddDailySack(menu, eye);
    return present;
}

} // namespace Halvesk
