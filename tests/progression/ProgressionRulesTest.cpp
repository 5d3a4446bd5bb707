/*
 * Pins down how experience, stored spell levels, item bonuses and equipment choices turn into what
 * the player gets and sees. The rules are static functions over shared state, so a test sets that
 * state first and then reads the result. The two bars are components instead, and need their text,
 * slider or image wired up before frames run. Logged counts matching messages, which shows that a
 * bad stored value is reported as well as corrected.
 */
#include "archery/slots/PlayerSpells.h"
#include "platform/storage/Preferences.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "progression/bonuses/ItemBonusController.h"
#include "progression/bonuses/ItemsWithBonuses.h"
#include "progression/equipment/PlayerEquipment.h"
#include "progression/experience/LevelFunction.h"
#include "progression/experience/LevelUI.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/experience/ProgressBarController.h"
#include "support/SceneTest.h"
#include "ui/localization/LanguageChanger.h"

#include <set>

namespace Halvesk {
namespace {

using ProgressionRulesTest = SceneTest;

TEST_F(ProgressionRulesTest, LevelsFollowTheFormulaInSinglePrecision) {
    // Columns are experience, expected level and expected percentage of the way to the next level.
    // The pair 45 and 46 holds the exact edge between levels 1 and 2, and negative experience
    // gives the same as 0.
    const int rows[][3] = {{-500, 1, 0}, {0, 1, 0},    {10, 1, 45},   {45, 1, 99},     {46, 2, 0},
                           {50, 2, 4},   {100, 2, 51}, {1000, 6, 13}, {10000, 18, 37}, {100000, 59, 90}};
    for (const auto& [experience, level, progress] : rows) {
        EXPECT_EQ(LevelFunction::GetLevelFromExp(experience), level) << experience;
        EXPECT_EQ(LevelFunction::GetNextLevelProgressFromExp(experience), progress) << experience;
    }
    // The last pair asks for a level so high that the result has to stay just under the largest
    // int, 2147483647, instead of wrapping round to a negative number.
    for (const auto& [level, experience] : {std::pair{1, 0}, {2, 50}, {4, 370}, {20, 11830}, {20000, 2147483640}}) {
        EXPECT_EQ(LevelFunction::GetExperienceFromLevel(level), experience);
    }

    // Level 5 brings 4 points in total, so 2 used leave 2. Plain subtraction of -1000 would give
    // 1004, which is why a negative count is taken as 0 and 4 remain.
    PlayerExperience::cachedExperience = LevelFunction::GetExperienceFromLevel(5);
    PlayerExperience::SetUsedSpellPoints(2);
    EXPECT_EQ(PlayerExperience::SpellPoints(), 2);
    PlayerExperience::SetUsedSpellPoints(-1000);
    EXPECT_EQ(PlayerExperience::SpellPoints(), 4) << "damaged preferences give no points that no level earned";
    EXPECT_EQ(Logged("Player Spell Points -1000 cannot be right, so it counts as 0"), 1);
}

TEST_F(ProgressionRulesTest, AStoredSpellLevelCountsWithinTheLevelsThatASpellHas) {
    for (const auto& [stored, counted] : {std::pair{-3, 0}, {4, 4}, {11, 10}, {2147483647, 10}}) {
        PlayerSpells::ClearSpellsData();
        Preferences::SetInt("IceBolt", stored);
        EXPECT_EQ(PlayerSpells::GetSpellLevel(AbilityType::IceBolt), counted) << stored;
    }
    EXPECT_EQ(Logged("the level -3 of IceBolt cannot be right, so it counts as 0"), 1);
    // The values -3, 11 and 2147483647 are reported once each and the valid 4 is not, which makes
    // three messages.
    EXPECT_EQ(Logged("cannot be right"), 3);
}

TEST_F(ProgressionRulesTest, TheLevelBarFillsOnceForEachLevelGained) {
    NewObject().Add<LanguageChanger>().ChangeLanguage("en");
    auto& bar = NewObject().Add<LevelUI>();
    bar.levelSlider = NewObject().Add<Slider>();
    bar.levelText = NewObject().Add<Text>();
    int fills = 0;
    // Counts the moments when the slider reports a full bar, which the animation reaches once per
    // completed level.
    bar.levelSlider->OnValueChanged.Add([&](float value) { fills += value >= 1 ? 1 : 0; });
    PlayerExperience::cachedExperience = 170;
    bar.SetLevel();
    EXPECT_EQ(bar.levelText->text, "Level 3");

    // From level 3 to 5.4 the bar passes two level ends and rests at 0.4 of level 5. The second
    // call comes while the first animation is under way and has to be ignored, or the text would
    // end at level 9.
    bar.StartAnimation(5.4f, false);
    bar.StartAnimation(9, false);
    Step(8);
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(bar.levelText->text, "Level 5");
    EXPECT_EQ(bar.levelText->color, Colors::White);
    EXPECT_NEAR(bar.levelSlider->Value(), 0.4f, 0.001f);
}

TEST_F(ProgressionRulesTest, ThePlainIndicatorFollowsItsFields) {
    auto& bar = NewObject().Add<ProgressBarController>();
    bar.levelText = NewObject().Add<Text>();
    bar.fillImage = NewObject().Add<Image>();
    bar.level = 7;
    bar.mySliderInt = 40;
    // No setter is called: the component picks up its plain fields when a frame runs, and turns 40
    // into a fill amount of 0.4.
    StepFrames();
    EXPECT_EQ(bar.levelText->text, "level 7");
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.4f);
}

TEST_F(ProgressionRulesTest, BonusesAreDrawnEachOnItsOwnOrAsASum) {
    using enum ItemBonusType;
    ItemBonusController::AddBonus(CriticalHit, 2, 10, AbilityType::None);
    ItemBonusController::AddBonus(CriticalHit, 3, 5, AbilityType::None);
    ItemBonusController::AddBonus(AxeAvoidance, 1, 20, AbilityType::None);
    ItemBonusController::AddBonus(AxeAvoidance, 1, 15, AbilityType::None);
    ItemBonusController::AddBonus(SpellCast, 1, 99, AbilityType::FireArrow);
    ItemBonusController::AddBonus(SpellCast, 1, 99, AbilityType::IceBolt);

    std::set<int> multipliers;
    int dodges = 0;
    for (int draw = 0; draw < 100000; ++draw) {
        // The two critical bonuses are drawn separately and their multipliers are multiplied, so 6
        // is 2 * 3 with both drawn. That happens in roughly one draw of two hundred, hence the
        // many rounds.
        multipliers.insert(ItemBonusController::GetBonusMultiplier(CriticalHit));
        dodges += ItemBonusController::IsBonusDrawn(AxeAvoidance) ? 1 : 0;
        // The bonus added last wins, on every draw. ASSERT ends the test at the first miss instead
        // of printing up to 100000 failures.
        ASSERT_EQ(ItemBonusController::GetSpellCast(SpellCast), AbilityType::IceBolt);
    }
    EXPECT_THAT(multipliers, testing::ElementsAre(1, 2, 3, 6));
    // The avoidance chances 20 and 15 are added up before one draw. Two separate draws would
    // succeed about 32000 times, far outside this tolerance.
    EXPECT_NEAR(dodges, 36000, 500);
    EXPECT_EQ(ItemBonusController::GetBonusMultiplier(GoldIncrease), 1);
}

TEST_F(ProgressionRulesTest, ASetCountsOnceAndGivesWayToTheLastSingleChoices) {
    using enum EquipmentItemKey;
    // Stores the item in the slot that its key belongs to, then drops the cached names so that
    // both are worked out from the new choice.
    const auto wear = [](EquipmentItemKey item) {
        PlayerEquipment::SetIsItemUsed(PlayerEquipment::GetEquipmentTypeFromEquipmentKey(item), item);
        PlayerEquipment::ClearCachedBowAndHelmet();
        return PlayerEquipment::EquipedBowName() + " " + PlayerEquipment::EquipedHelmetName();
    };
    EXPECT_EQ(wear(Bow_SteelDefender), "Bow_SteelDefender Helmet_Barbuta_default");
    // A set fills both places, so its name is reported for the bow and for the helmet.
    EXPECT_EQ(wear(Set_OrcHunter), "Set_OrcHunter Set_OrcHunter");
    PlayerEquipment::SetEquippedItemsBonuses({{{Set_OrcHunter, 0, {{ItemBonusType::CriticalHit, 30}}},
                                               {Bow_SteelDefender, 0, {{ItemBonusType::CriticalHit, 10}}}}});
    // The sum is 30: the set is not counted again for its second place, which would give 60, and
    // the bow that it replaces adds nothing, which would give 40.
    EXPECT_EQ(ItemBonusController::CalculateSumOfChances(ItemBonusType::CriticalHit), 30);
    // Choosing a single helmet ends the set, and the bow goes back to the last one chosen on its
    // own.
    EXPECT_EQ(wear(Helmet_GriffinHelmet), "Bow_SteelDefender Helmet_GriffinHelmet");
}

} // namespace

} // namespace Halvesk
