/*
 * Checks that the developers' cheats change the stored gold, experience and gifts in a development
 * build, and that a release build has neither the cheats nor the capture tools. Some tests drive a
 * game process and judge it by the answers to commands and by the files in its folder. Those on
 * the DevelopmentMenu fixture also read the game's static state, preferences and save record
 * directly, which lets them compare the places where one value is kept. Mouse clicks are given in
 * screen pixels, so buttons in the world are first projected onto the view.
 */
#include "archery/slots/PlayerSpells.h"
#include "archery/spellbook/MagicElementController.h"
#include "archery/spells/AbilityLevelController.h"
#include "devtools/debug/UIDebug.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/system/DateTime.h"
#include "progression/experience/LevelFunction.h"
#include "progression/experience/PlayerExperience.h"
#include "progression/gifts/PresentGiftEnabler.h"
#include "progression/gifts/SackWithDailyReward.h"
#include "progression/storage/OculusCloudStorage2Controller.h"
#include "progression/storage/SaveRecord.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "ui/buttons/PressableButtons.h"
#include "ui/buttons/VrButton.h"

#include <cmath>

namespace Halvesk {
namespace {

// A key that has not been stored yet counts as 0, so a sum such as gold + 10000 also holds in a
// fresh folder.
int PrefInt(Client& game, const char* key) {
    const Json values = game.Do("prefs")["values"];
    return values.contains(key) ? values[key].get<int>() : 0;
}

bool HasScreenButton(Client& game, const std::string& name) {
    const Json buttons = game.Do("buttons")["buttons"];
    return std::ranges::any_of(buttons, [&](const Json& button) { return button["name"] == name; });
}

TEST(MenuCheats, GiveGoldToTheBoardAndGoldAndExperienceToTheStores) {
    const TemporaryFolder folder;
    DriverProcess game(folder.Path(), {"--build", "development"});
    game.GoToMainMenu();
    // The amounts are read before any gift, so the expectations rest on the difference and not on
    // what a new player starts with.
    const int gold = PrefInt(game, "PlayerGoldKey");
    const int experience = PrefInt(game, "PlayerExperienceKey");

    game.Click("Shop");
    game.Click("GiveGold");
    EXPECT_EQ(PrefInt(game, "PlayerGoldKey"), gold + 10000);
    EXPECT_TRUE(game.Shows(std::to_string(gold + 10000)));

    game.Click("Menu");
    game.Click("Spellbook");
    // The board tells the level that the stored experience comes to, before and after the gift.
    EXPECT_TRUE(game.Shows("level " + std::to_string(LevelFunction::GetLevelFromExp(experience))));
    game.Click("GiveExperience");
    EXPECT_EQ(PrefInt(game, "PlayerExperienceKey"), experience + 5000);
    // Lets a few frames pass so that the board can show the new level before its text is read.
    game.Step(0.1f);
    EXPECT_TRUE(game.Shows("level " + std::to_string(LevelFunction::GetLevelFromExp(experience + 5000))));

    EXPECT_TRUE(HasScreenButton(game, "ResetFirstTime"));
}

TEST(MenuCheats, AReleaseBuildHasNoneOfTheDevelopersTools) {
    const TemporaryFolder folder;
    DriverProcess game(folder.Path(), {"--build", "pc"});
    game.GoToMainMenu();
    // Each name is looked up in the running game; an empty answer means that nothing by that name
    // exists there.
    for (const char* tool : {"FpsMeasureController", "ProfilerDataSaver", "UIDebug", "ResetFirstTime", "SpellsGiver",
                             "ExpGiver", "ProgressBarController", "GoldGiver", "FortuneReseter"}) {
        EXPECT_TRUE(game.Find(tool).empty()) << tool;
    }
    EXPECT_FALSE(HasScreenButton(game, "ResetFirstTime"));
    game.Click("Shop");
    EXPECT_FALSE(game.HasButton("GiveGold"));
    EXPECT_FALSE(game.HasButton("FortuneBall"));
    // The same two taps with a second between them write fps0.txt in a development build.
    game.Do("key F9 tap");
    game.Step(1);
    game.Do("key F9 tap");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "fps0.txt"));

    game.Click("Menu");
    game.Click("Singleplayer");
    game.Click("WithSpells");
    EXPECT_FALSE(game.HasButton("TemplateWave")) << "the development range";
    game.Click("ElvenTown");
    game.Click("Start");
    // The first Start leaves the main menu and the second begins the match itself. The test goes
    // on into wave 1 because a development match bears the route markers, so their absence has to
    // be checked inside a match.
    game.Until("GameController state: Menu");
    game.Step(1.5f);
    game.Click("Start");
    game.Until("##### Wave 1 ");
    EXPECT_TRUE(game.Find("DebugShapeDrawer").empty());
}

class DevelopmentMenu : public GameTest {
protected:
    void SetUp() override {
        Launch({"--build", "development"});
        GoToMainMenu();
    }

    // Reads the file again on each call, so a comparison sees what was really written. A file that
    // cannot be read is parsed as empty text.
    std::optional<OculusCloudStorage2SaveData> Saved() const {
        return ReadSaveRecord(Files::Read(OculusCloudStorage2Controller::SaveFilePath()).value_or("")).record;
    }
};

TEST_F(DevelopmentMenu, ExperienceGoesToTheSaveFileAsWellAsThePreferences) {
    ASSERT_TRUE(Saved());
    const int before = PlayerExperience::cachedExperience;
    Click("Spellbook");
    Click("GiveExperience");
    EXPECT_EQ(PlayerExperience::cachedExperience, before + 5000);
    EXPECT_EQ(Preferences::GetInt("PlayerExperienceKey"), before + 5000);
    EXPECT_EQ(Saved()->Experience, before + 5000);

    Click("UnlockAllSpells");
    // Inactive objects are included so that cards not on show at the moment are checked as well.
    for (const Ref<MagicElementController>& card : Scenes::FindAll<MagicElementController>(Inactive::Include)) {
        EXPECT_EQ(PlayerSpells::GetSpellLevel(card->spellName), AbilityLevelController::MaxSpellLevel)
            << EnumName(card->spellName);
    }
    // Unlocking the spells gives experience too. The amount is left open: it must exceed the
    // earlier gift of 5000, and the cached value, the save file and the preferences must agree on
    // it.
    EXPECT_GT(PlayerExperience::cachedExperience, before + 5000);
    EXPECT_EQ(Saved()->Experience, PlayerExperience::cachedExperience);
    EXPECT_EQ(Preferences::GetInt("PlayerExperienceKey"), PlayerExperience::cachedExperience);
}

TEST_F(DevelopmentMenu, TheFortuneBallOffersBothGiftsAgainAndTheScreenButtonClearsTheFirstLaunch) {
    // All three marks of a gift already taken are set first, since otherwise the checks after the
    // click could pass without the ball doing anything.
    Preferences::SetString("DailyRewardTime", "2026-12-29 08:00:00");
    SackWithDailyReward::SetLastDayRewardWasTaken(DateTime::Now().DayOfYear());
    ASSERT_TRUE(PresentGiftEnabler::SetRewardWasTakenZAZ(true));
    Click("Shop");
    Click("FortuneBall");
    EXPECT_FALSE(Preferences::Has("DailyRewardTime"));
    // No day of the year is -1, so the value cannot be mistaken for a day on which the reward was
    // taken.
    EXPECT_EQ(SackWithDailyReward::LastDayRewardWasTaken(), -1);
    EXPECT_FALSE(PresentGiftEnabler::RewardWasTakenZAZ());
    EXPECT_EQ(Logged("Present Reseted"), 1);

    Preferences::SetString("firstTime", "True");
    // The first two clicks miss the button, the second of them closely, and must leave the value
    // alone. The third hits it.
    Do("mouse 400 400 click");
    Do("mouse 9 60 click");
    EXPECT_EQ(Preferences::GetString("firstTime"), "True");
    Do("mouse 85 60 click");
    EXPECT_EQ(Preferences::GetString("firstTime"), "False");
}

/// Where a point of the world lies in the 1280x720 view of the main camera, in its pixels.
Vector2 OnScreen(const Vector3& point) {
    const SceneObject& eye = Camera::Main()->Object();
    // Turns the point into the camera's own axes, where z is the depth. The depth must be
    // positive: the projection means nothing for a point behind the camera.
    const Vector3 local = Inverse(eye.Rotation()) * (point - eye.Position());
    const float height = std::tan(Radians(Camera::Main()->fieldOfView) / 2);
    // Half the view is `height` units high at depth 1, and wider by 1280 / 720. With a field of
    // view of 90 degrees, height is 1, and a point 1 right, 1 up and 2 deep lands at 640 + 180 =
    // 820 and 360 - 180 = 180. The y part is subtracted because pixels count downwards.
    return {640 + 640 * local.x / local.z / (height * 1280 / 720), 360 - 360 * local.y / local.z / height};
}

TEST_F(DevelopmentMenu, TheFreeMousePressesTheGamesButtonsOnceWhateverCopiesOfItsToolAreMade) {
    // Unlike Click, which takes a name, this presses at the place where the button's collider
    // appears on the screen, so it tests the path of the free mouse itself.
    const auto click = [&](const std::string& name) {
        const std::vector<PressableButton> buttons = PressableButtons();
        const auto found = std::ranges::find(buttons, name, &PressableButton::name);
        ASSERT_NE(found, buttons.end()) << name;
        const Vector2 point = OnScreen(found->collider->Object().Position());
        Do(Format("mouse {0} {1} click", point.x, point.y));
    };
    click("Settings");
    EXPECT_TRUE(HasButton("Back"));
    Click("Back");

    // As the first scene, when it is loaded again, brings one more.
    Scenes::Active().Add("UIDebug").Add<UIDebug>();
    Step(0.1f);
    // The added copy must be gone after the step, leaving a single tool to handle the mouse.
    EXPECT_EQ(Scenes::FindAll<UIDebug>().size(), 1u);
    int presses = 0;
    const Referable listener;
    std::string pressed;
    for (const PressableButton& button : PressableButtons()) {
        // Only the first button with a VrButton is listened to; once `pressed` is filled the
        // condition fails for the rest, so the counter belongs to one button.
        if (const Ref<VrButton> vrButton = button.collider->Get<VrButton>(); vrButton && pressed.empty()) {
            vrButton->FireButtonEvent.Add(&listener, [&] { ++presses; });
            pressed = button.name;
        }
    }
    ASSERT_FALSE(pressed.empty());
    click(pressed);
    // A click handled by two copies of the tool would count 2 here.
    EXPECT_EQ(presses, 1) << pressed;
}

} // namespace
} // namespace Halvesk
