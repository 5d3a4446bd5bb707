/*
 * Drives the spellbook through its buttons, as a player would, and checks what the clicks leave
 * behind in the stored preferences, the spell points and the slots. Most tests raise the
 * experience to a chosen level, open the book, then learn, attach or reset spells by button name.
 * State carries over between clicks: the spell clicked last stays selected, and a refusal is
 * closed with OK before the next step.
 */
#include "archery/ShootingRange.h"
#include "archery/slots/PlayerSpells.h"
#include "archery/spellbook/MagicElementController.h"
#include "archery/spellbook/SpellsMenuController.h"
#include "archery/spellbook/SpellsTutorialController.h"
#include "archery/spellbook/WitchController.h"
#include "archery/spells/fire/FireArrow.h"
#include "platform/animation/Animator.h"
#include "platform/storage/Preferences.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/storage/LocalStorageController.h"

#include <gmock/gmock.h>

namespace Halvesk {
namespace {

class SpellbookTest : public ShootingRange {
protected:
    void OpenAtLevel(int level) {
        GoToMainMenu();
        // Climbs in steps of 20 until the level is reached, so no threshold has to be known here.
        // A level that is already reached adds nothing.
        while (PlayerExperience::Level() < level) {
            PlayerExperience::cachedExperience += 20;
        }
        Book().Initialize();
        Open();
    }

    void Open() {
        Click("Spellbook");
        Step(1);
    }

    static SpellsMenuController& Book() { return *Scenes::Find<SpellsMenuController>(); }

    void Learn(const std::string& spell) {
        Click(spell);
        Click("Learn");
    }

    void Use(const std::string& spell, const std::string& slot) {
        Click(spell);
        Click("Use");
        Click(slot);
        Click("Back");
    }

    // The expectation is not fatal, so OK is clicked even when the text is wrong.
    void ExpectRefusal(const std::string& text) {
        EXPECT_TRUE(Shows(text)) << text;
        Click("OK");
    }
};

TEST_F(SpellbookTest, ALevelEarnedInBattleBuysASpellThatIsCastInTheNext) {
    StartMatch();
    Do("autoplay on");
    ASSERT_TRUE(StepUntil([] { return PlayerExperience::Level() >= 2; }, 400));
    Do("autoplay off");
    Press("menu");
    Click("Quit");
    Click("Yes");
    Until("Loaded scene: MainMenu");
    Step(1);

    Open();
    const SpellsTutorialController& tutorial = *Scenes::Find<SpellsTutorialController>();
    EXPECT_TRUE(tutorial.arrowOnLearn->IsActive());
    // No spell is clicked first: the book opens with one selected, and the FireArrow found at the
    // end shows which.
    Click("Learn");
    EXPECT_TRUE(Scenes::Find<WitchController>()->witchAnimator->CurrentState().Is("Learn"));
    EXPECT_TRUE(tutorial.arrowOnUse->IsActive());
    Click("Use");
    EXPECT_TRUE(tutorial.arrowOnAttachToSlot->IsActive());
    Click("LeftSlot");
    EXPECT_FALSE(tutorial.arrowOnAttachToSlot->IsActive());

    // The wheel hides the way back until it is closed.
    EXPECT_FALSE(HasButton("ToMenu"));
    Click("Back");
    Click("ToMenu");
    Step(1);
    EnterMatch();
    Click("Start");
    Step(1);
    Shoot(Spot, "Left");
    EXPECT_TRUE(Scenes::Find<FireArrow>());
}

TEST_F(SpellbookTest, EachRefusalHasItsTextAndCostsNothing) {
    OpenAtLevel(4);
    Click("FireExplosion");
    EXPECT_FALSE(HasButton("Learn"));
    Learn("FireClaws");
    ExpectRefusal("Previous spells are required");
    // FireClaws is still selected from the refused attempt.
    Click("Use");
    ExpectRefusal("You have to learn it");

    Learn("FireArrow");
    Learn("FireClaws");
    Learn("FireClaws");
    // Level 4 gives three points. FireArrow and FireClaws took two, so this refusal comes with one
    // still unspent; SoulTrap then takes it, and FreezingArrow finds none.
    ExpectRefusal("Higher level is needed");
    Click("Dark");
    Learn("SoulTrap");
    Click("Ice");
    Learn("FreezingArrow");
    ExpectRefusal("Spell point is needed");

    EXPECT_EQ(PlayerExperience::UsedSpellPoints(), 3);
    EXPECT_EQ(Preferences::GetInt("FireClaws"), 1);
    EXPECT_EQ(Preferences::GetInt("SoulTrap"), 1);
    EXPECT_EQ(Preferences::GetInt("FreezingArrow"), 0);
}

TEST_F(SpellbookTest, SpellsMoveAndSwapBetweenSlotsUntilAResetForgetsThem) {
    OpenAtLevel(4);
    Learn("FireArrow");
    Learn("FireClaws");
    Use("FireArrow", "TopSlot");
    Use("FireArrow", "LeftSlot");
    Use("FireClaws", "RightSlot");
    // The right slot holds FireClaws and FireArrow sits on the left, so the two change places. The
    // top slot was emptied when FireArrow moved from it to the left.
    Use("FireArrow", "RightSlot");
    EXPECT_FALSE(Preferences::Has("Top Slot"));
    EXPECT_EQ(Preferences::GetString("Left Slot"), "FireClaws");
    EXPECT_EQ(Preferences::GetString("Right Slot"), "FireArrow");

    Click("Reset");
    Click("Yes");
    EXPECT_EQ(PlayerExperience::SpellPoints(), 3);
    EXPECT_EQ(PlayerSpells::GetSpellLevel(AbilityType::FireArrow), 0);
    EXPECT_FALSE(PlayerSpells::HasSpellSlot(SlotPostion::Left));
}

TEST_F(SpellbookTest, AllFifteenSpellsCanBeTakenToTheirHighestLevel) {
    OpenAtLevel(1);
    Book().UnlockAllSpellsForTestingPurposes();

    ASSERT_EQ(Book().magicElementControllers.size(), 15);
    // Ten points a spell on average, 150 over 15.
    EXPECT_EQ(PlayerExperience::UsedSpellPoints(), 150);
    Click("OK");
    Learn("FireArrow");
    ExpectRefusal("Maximum spell level reached");
}

} // namespace
} // namespace Halvesk
