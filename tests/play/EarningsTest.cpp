/*
 * Checks that gold and points are counted rightly and outlast the process that earned them. The
 * first test plays waves in a separate game process, totals the earnings from its log and its sent
 * messages, kills it and looks for the same sums in a second process on the same folder. Another
 * starts a game on preferences with one unreadable line, and the last one scores single shots
 * inside the test process.
 */
#include "enemies/identity/EnemyInfo.h"
#include "platform/storage/Files.h"
#include "platform/system/Strings.h"
#include "progression/bonuses/ItemBonusController.h"
#include "progression/points/PlayerStatistics.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "ui/localization/LocalizedStringsCore.h"

namespace Halvesk {
namespace {

// Adds up the numbers that follow the banner in the log. std::stoi stops at the first character
// that is not a digit, so "##### Player gets 25 coins" would count as 25, but it throws if no
// number follows.
int GoldPaidTo(const Client& game) {
    constexpr std::string_view banner = "##### Player gets ";
    int gold = 0;
    for (const std::string& line : game.Log()) {
        gold += line.starts_with(banner) ? std::stoi(line.substr(banner.size())) : 0;
    }
    return gold;
}

// Totals the first value of each RpcAddPoints among the messages in the answer. The caller sums
// these results second by second, so it relies on an answer not repeating messages from an earlier
// one.
int PointsSentBy(Client& game) {
    int points = 0;
    for (const Json answer = game.Do("sent"); const Json& message : answer["messages"]) {
        points += message.value("name", "") == "RpcAddPoints" ? message["values"][0].get<int>() : 0;
    }
    return points;
}

// The parameter tells whether the game may use its cloud save; false adds --no-cloud-save.
class EarningsTest : public testing::TestWithParam<bool> {};

TEST_P(EarningsTest, AreThereAfterTheGameWasKilled) {
    const bool hasPermission = GetParam();
    const TemporaryFolder folder;
    std::vector<std::string> arguments{"--seed", "1"};
    if (!hasPermission) {
        arguments.emplace_back("--no-cloud-save");
    }

    DriverProcess game(folder.Path(), arguments);
    game.StartMatch();
    game.Do("autoplay on");
    int points = 0;
    // Plays at most 300 game seconds, or until the third wave is announced, which leaves two waves
    // of earnings.
    for (int second = 0; second < 300 && game.Logged("##### Wave 3 ") == 0; ++second) {
        game.Step(1);
        points += PointsSentBy(game);
    }
    const int gold = GoldPaidTo(game);
    // With nothing earned, the comparisons below would also hold for a game that lost everything.
    ASSERT_GT(gold, 0);
    ASSERT_GT(points, 0);
    EXPECT_THAT(game.Texts(), testing::Contains(ToText(points)));
    EXPECT_EQ(game.Do("prefs")["values"]["PlayerExperienceKey"], points);
    game.Kill();

    // With the permission, the save file alone must be enough.
    EXPECT_EQ(std::filesystem::exists(folder.Path() / "store/cloud/save.dat"), hasPermission);
    // Removing the preferences leaves the save file as the sole source for the second run. Without
    // the permission they stay, being the only record.
    if (hasPermission) {
        std::filesystem::remove(folder.Path() / "preferences.txt");
    }
    DriverProcess again(folder.Path(), arguments);
    again.GoToMainMenu();
    again.Click("Shop");
    EXPECT_THAT(again.Texts(), testing::Contains(ToText(gold)));
    again.Click("ToMenu");
    again.EnterMatch();
    again.Click("Start");
    // Reaching the second wave means that one wave has gone by in the new process, and the stored
    // total must still be that of the first run.
    again.Until("##### Wave 2 ", 300);
    EXPECT_EQ(again.Do("prefs")["values"]["PlayerExperienceKey"], points) << "a wave without a hit saves the old total";
}

INSTANTIATE_TEST_SUITE_P(StoragePermission, EarningsTest, testing::Bool());

TEST(Earnings, OutliveABadLineInThePreferencesThatHoldThem) {
    const TemporaryFolder folder;
    const std::string sound = "quiverfall preferences 1\nint\tPlayerExperienceKey\t9000\nint\tPlayerGoldKey\t1234\n"
                              "text\tPlayerItemsKey\tBow_SteelDefender,\n";
    ASSERT_TRUE(Files::Replace(folder.Path() / "preferences.txt", sound + "float\tMusic\xFFVolume\tloud\n"));

    DriverProcess game(folder.Path(), {"--no-cloud-save"});
    game.GoToMainMenu();
    // The raw string expects the byte written out as the four characters \xFF, so the log line
    // itself stays readable.
    EXPECT_EQ(game.Logged(R"(preferences.txt: "Music\xFFVolume" on line 5 cannot be read and is left out)"), 1);
    // The copy must match the file byte for byte, bad line included, while the good entries are
    // still read.
    EXPECT_EQ(Files::Read(folder.Path() / "preferences.txt.damaged-1"), sound + "float\tMusic\xFFVolume\tloud\n");
    const Json values = game.Do("prefs")["values"];
    EXPECT_EQ(values["PlayerExperienceKey"], 9000);
    EXPECT_FALSE(values.contains("Music\xFFVolume"));
    game.Click("Shop");
    EXPECT_THAT(game.Texts(), testing::Contains("1234"));
}

using PointsTest = GameTest;

TEST_F(PointsTest, SpectacularShotsAddUpAndAreNamedOverTheOrc) {
    using Words = LocalizedStringsCore;
    StartMatch();
    ASSERT_TRUE(StepUntil([] { return Scenes::Find<EnemyInfo>() != nullptr; }, 60));
    const Ref<EnemyInfo> orc = Scenes::Find<EnemyInfo>();
    PlayerStatistics& statistics = *PlayerStatistics::Instance();

    EXPECT_EQ(statistics.AddPoints(orc, false, false, true, 30), 1);
    EXPECT_EQ(statistics.AddPoints(orc, true, false, false, 60), 2);
    // Two flags and a distance of 61 give three reasons, and the label must name them one to a
    // line above the points.
    EXPECT_EQ(statistics.AddPoints(orc, true, true, false, 61), 7);
    EXPECT_TRUE(Shows(Words::txtThroughWindows + "\n" + Words::txtHeadshot + "\n" + Words::txtLongDistance + "\n+7"));
    ItemBonusController::AddBonus(ItemBonusType::ExpIncrease, 2, 99, AbilityType::None);
    EXPECT_EQ(statistics.AddPoints(orc, false, true, false, 0), 6);
    // 1 + 2 + 7 + 6 = 16: the total includes the last shot at its value with the bonus.
    EXPECT_EQ(statistics.PointsNumber(), 16);
}

} // namespace

} // namespace Halvesk
