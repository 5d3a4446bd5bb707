#include "progression/statistics/GameOverStatsAnalizer.h"
#include "support/SceneTest.h"
#include "ui/localization/LanguageChanger.h"

namespace Halvesk {
namespace {

using Feat = GameOverStatsPlayerFeat;
using enum PlayerFeats;

class FeatsTest : public SceneTest {
protected:
    std::vector<Feat> FeatsOf(std::vector<GameOverStatsCore> reports) const {
        for (int index = 0; index < std::ssize(reports); ++index) {
            reports[index].LocalPlayerGameObjectID = index + 1;
        }
        return analizer.GetFeatsList(reports);
    }

    GameOverStatsAnalizer& analizer = NewObject().Add<GameOverStatsAnalizer>();
};

TEST_F(FeatsTest, GoToTheBestWhoReachesTheThresholdAndOnATieToTheFirst) {
    const std::vector<Feat> feats = FeatsOf({
        {.AttacksDodgedCount = 3, .ArrowsFiredCount = 18, .ArrowsHitCount = 7, .CloseCallKillCount = 10, .TotalDmgDealt = 100},
        {.ArrowsFiredCount = 5, .ArrowsHitCount = 2, .CloseCallKillCount = 10, .TotalDmgDealt = 300},
    });
    EXPECT_THAT(feats, testing::ElementsAre(Feat{1, CloseCall, 10}, Feat{2, Accuracy, 40}, Feat{2, Damage, 75},
                                            Feat{1, None, 0}, Feat{2, None, 0}));
    EXPECT_THAT(FeatsOf({{.CloseCallKillCount = 50}}), testing::ElementsAre(Feat{1, None, 0})) << "alone";
}

TEST_F(FeatsTest, AreDescribedWhateverNumbersAPeerSends) {
    NewObject().Add<LanguageChanger>().ChangeLanguage("en");
    EXPECT_THAT((Feat{1, Damage, 74.5f}.GetFormattedDescription()), testing::HasSubstr("75"));
    EXPECT_EQ((Feat{1, static_cast<PlayerFeats>(300), 1}.GetTitle()), "");

    const std::vector<Feat> feats = FeatsOf({{.ArrowsFiredCount = 1, .ArrowsHitCount = 2147483647}, {}});
    EXPECT_THAT(feats.front().GetFormattedDescription(), testing::HasSubstr("1000000000"));
}

} // namespace

} // namespace Halvesk
