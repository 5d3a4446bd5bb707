/*
 * Checks how spells are stored, levelled and put into slots, and how the slots are chosen and cool
 * down. PlayerSpells keeps two layers, stored preferences and a cache for one run that takes
 * precedence, and several tests set one and read through the other. The registry made by Registry
 * supplies the spells that the wheel attaches to its slots. Preferences must therefore be written
 * before the wheel attaches its spells.
 */
#include "archery/slots/PlayerSpells.h"
#include "archery/slots/SpellInGameSlot.h"
#include "archery/slots/SpellSelectController.h"
#include "archery/slots/TouchpadSelectController.h"
#include "archery/spells/AbilityLevelController.h"
#include "archery/spells/fire/MeteorShower.h"
#include "archery/spells/ice/FreezeStorm.h"
#include "content/templates/archery/SpellWheel.h"
#include "content/templates/spells/SpellTemplates.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Image.h"
#include "support/SceneTest.h"

namespace Halvesk {
namespace {

class SpellSlotsTest : public SceneTest {
protected:
    // The cache is static and outlives a test, so it is emptied before each one begins.
    SpellSlotsTest() { PlayerSpells::ClearCachedSpellsAndSpellsSlots(); }

    static Spells& Registry() {
        Spells& registry = AddSpellRegistry(NewObject());
        registry.Initialize();
        return registry;
    }
};

TEST_F(SpellSlotsTest, CooldownsShrinkWithTheLevel) {
    std::vector<int> cooldowns;
    for (int level = 0; level <= AbilityLevelController::MaxSpellLevel; ++level) {
        PlayerSpells::SetCachedSpellLevel(AbilityType::Chaos, level);
        // The expected values fit 30 × 0.8 to the power of the level, cut to a whole number: level
        // 2 gives 19.2 and so 19, level 3 gives 15.36 and so 15. Level 0 counts like level 1,
        // which is why 24 appears twice.
        cooldowns.push_back(PlayerSpells::GetCooldownValue({.abilityType = AbilityType::Chaos, .maxCooldown = 30}));
    }
    EXPECT_THAT(cooldowns, testing::ElementsAre(24, 24, 19, 15, 12, 9, 7, 6, 5, 4, 3));
}

TEST_F(SpellSlotsTest, SpellsForOneRunLeaveTheStoredOnesAlone) {
    PlayerSpells::SetSpellLevel(AbilityType::SoulTrap, 2);
    PlayerSpells::SetSpellSlot(SlotPostion::Top, AbilityType::SoulTrap);
    // From here the cached level and slot hide the stored ones, while the preference keeps
    // SoulTrap. Clearing the cache brings back level 2 and the old slot; clearing the data then
    // removes these as well.
    PlayerSpells::SetCachedSpellLevel(AbilityType::SoulTrap, 9);
    PlayerSpells::SetCachedSpellSlot(SlotPostion::Top, AbilityType::Chaos);
    EXPECT_EQ(PlayerSpells::GetSpellLevel(AbilityType::SoulTrap), 9);
    EXPECT_EQ(Preferences::GetString("Top Slot"), "SoulTrap");

    PlayerSpells::ClearCachedSpellsAndSpellsSlots();
    EXPECT_EQ(PlayerSpells::GetSpellLevel(AbilityType::SoulTrap), 2);
    EXPECT_EQ(PlayerSpells::GetSpellSlotBySlotPosition(SlotPostion::Top)->spellType, AbilityType::SoulTrap);

    PlayerSpells::ClearSpellsData();
    EXPECT_EQ(PlayerSpells::GetSpellLevel(AbilityType::SoulTrap), 0);
    EXPECT_FALSE(PlayerSpells::HasSpellSlot(SlotPostion::Top));
}

TEST_F(SpellSlotsTest, TheFirstRegistryServesAndWritesOnlyMissingLevels) {
    Preferences::SetInt("IceBolt", 4);
    const Ref<Spells> first = Registry();
    const Ref<Spells> second = Registry();
    // The second registry has to give way to the first, and its reference is checked once some
    // frames have passed.
    StepFrames();

    EXPECT_EQ(Spells::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_EQ(Preferences::GetInt("IceBolt"), 4);
    // The fallback of -1 tells a level written as 0 from one that was never written.
    EXPECT_EQ(Preferences::GetInt("Chaos", -1), 0);
}

TEST_F(SpellSlotsTest, EverySpellCanBeLearntInOrderAndStormsOutlastTheirColumns) {
    const Spells& registry = Registry();
    std::vector<AbilityType> earlier;
    for (const SpellDescription& spell : SpellCatalogue()) {
        if (spell.prerequisite) {
            // A spell must be listed after its prerequisite, or a player going down the catalogue
            // would meet it too early.
            EXPECT_THAT(earlier, testing::Contains(*spell.prerequisite));
        }
        earlier.push_back(spell.data.abilityType);
    }

    const auto blizzard = registry.GetSpellByType(AbilityType::IceBlizzard).As<FreezeStorm>();
    // The spell object must live longer than the delay and the damage time together, or it would
    // vanish while still dealing damage.
    EXPECT_GT(blizzard->AbilityData().timeToDestroySpellInSeconds,
              blizzard->delayFromCastToDealDamageToEnemiesInSeconds + FreezeStorm::dealingDamageTimeInSeconds);
    EXPECT_GT(registry.GetSpellByType(AbilityType::FireMeteorShower)->AbilityData().timeToDestroySpellInSeconds,
              MeteorShower::delayFromCastToDealDamageToEnemiesInSeconds + MeteorShower::dealingDamageTimeInSeconds);
}

TEST_F(SpellSlotsTest, TheWheelSurvivesOddStoredSpellsAndACooldownOfNothing) {
    Registry();
    // Two kinds of odd value with different outcomes: this one leaves the slot empty and stays
    // stored, while the unreadable one on the right gives way to FireArrow.
    Preferences::SetString("Left Slot", "IcePiercingArrow");
    Preferences::SetString("Right Slot", "gibberish");
    PlayerSpells::SetSpellSlot(SlotPostion::Top, AbilityType::FreezingArrow);
    PlayerSpells::SetSpellLevel(AbilityType::FreezingArrow, 10);
    SpellsGUI& wheel = AddSpellWheel(NewObject(), {});

    wheel.AttachSpellsToSlots();

    EXPECT_FALSE(wheel.GetSlotByPosition(SlotPostion::Left)->Spell());
    EXPECT_EQ(Preferences::GetString("Left Slot"), "IcePiercingArrow");
    EXPECT_EQ(wheel.GetSlotByPosition(SlotPostion::Right)->Spell()->AbilityData().abilityType, AbilityType::FireArrow);

    SpellInGameSlot& instant = *wheel.GetSlotByPosition(SlotPostion::Top);
    // The rest is about a cooldown of zero, where a share of the time left would divide by zero.
    // The image must come out full and the level 0.
    ASSERT_EQ(instant.slotCooldown, 0);
    instant.ResetCooldownTime();
    instant.ProcessUpdate();
    EXPECT_EQ(instant.cooldownImage->fillAmount, 1);
    EXPECT_EQ(instant.ActualCooldownLeftLevel(), 0);
}

TEST_F(SpellSlotsTest, TheSticksDirectionNamesASlot) {
    const auto& touchpad = NewObject().Add<TouchpadSelectController>();
    // The longer of the two components decides the slot, so the pairs of 0.6 and 0.7 test both
    // sides of the diagonals. The first stick, of length 0.31, is just long enough to count. The
    // last lies a hair below the right-hand axis, where an angle almost a full turn round must
    // still name the right slot.
    const std::pair<Vector2, SlotPostion> cases[] = {
        {{0, 0.31f}, SlotPostion::Top},      {{0.6f, 0.7f}, SlotPostion::Top},     {{-0.7f, 0.6f}, SlotPostion::Left},
        {{-0.7f, -0.6f}, SlotPostion::Left}, {{0.6f, -0.7f}, SlotPostion::Bottom}, {{0.7f, -0.6f}, SlotPostion::Right},
        {{1, 0}, SlotPostion::Right},        {{0.7f, 0.6f}, SlotPostion::Right},   {{1, -1e-9f}, SlotPostion::Right},
    };
    for (const auto& [stick, slot] : cases) {
        EXPECT_EQ(SpellSelectController::GetSlotPositionByIndex(touchpad.GetSelectedItemIndex(stick)), slot)
            << stick.x << ", " << stick.y;
    }
    // This stick is about 0.28 long, too short to select anything.
    EXPECT_EQ(touchpad.GetSelectedItemIndex({0.2f, 0.2f}), TouchpadSelectController::nothingSelectedValue);
}

} // namespace
} // namespace Halvesk
