/*
 * Follows the numbers of a match from the players' reports to the feats given for them, and checks
 * which kills raise the close call event. Tests of the choice of feats hand reports straight to
 * the analizer; the publishing test ties it to a displayer on a networked object, sends reports
 * through the static event and collects what the displayer publishes. The offline switch matters,
 * since it lets this lone process act as the master.
 */
#include "archery/hits/EnemyGetKilledController.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/physics/Collider.h"
#include "progression/statistics/CloseCallDetectionController.h"
#include "progression/statistics/GameOverStatsAnalizer.h"
#include "progression/statistics/GameOverStatsDisplayer.h"
#include "support/SceneTest.h"
#include "ui/localization/LanguageChanger.h"

namespace Halvesk {
namespace {

using Feat = GameOverStatsPlayerFeat;
using enum PlayerFeats;

class FeatsTest : public SceneTest {
protected:
    // Reports get the ids 1, 2 and so on by their place, which is the first value of an expected
    // Feat. The vector is taken by value so that the ids can be written into it.
    std::vector<Feat> FeatsOf(std::vector<GameOverStatsCore> reports) const {
        for (int index = 0; index < std::ssize(reports); ++index) {
            reports[index].LocalPlayerGameObjectID = index + 1;
        }
        return analizer.GetFeatsList(reports);
    }

    GameOverStatsAnalizer& analizer = NewObject().Add<GameOverStatsAnalizer>();
};

TEST_F(FeatsTest, GoToTheBestWhoReachesTheThresholdAndOnATieToTheFirst) {
    // Close calls tie at 10 and go to player 1. Accuracy is 7 of 18, about 39 percent, against 2
    // of 5, 40 percent, so player 2 has it; 300 of 400 damage makes 75 percent. Three dodges are
    // the most but bring no feat. A None entry for each player ends the list.
    const std::vector<Feat> feats = FeatsOf({
        {.AttacksDodgedCount = 3,
         .ArrowsFiredCount = 18,
         .ArrowsHitCount = 7,
         .CloseCallKillCount = 10,
         .TotalDmgDealt = 100},
        {.ArrowsFiredCount = 5, .ArrowsHitCount = 2, .CloseCallKillCount = 10, .TotalDmgDealt = 300},
    });
    EXPECT_THAT(feats, testing::ElementsAre(Feat{1, CloseCall, 10}, Feat{2, Accuracy, 40}, Feat{2, Damage, 75},
                                            Feat{1, None, 0}, Feat{2, None, 0}));
    EXPECT_THAT(FeatsOf({{.CloseCallKillCount = 50}}), testing::ElementsAre(Feat{1, None, 0})) << "alone";
}

TEST_F(FeatsTest, AreDescribedWhateverNumbersAPeerSends) {
    NewObject().Add<LanguageChanger>().ChangeLanguage("en");
    // Halves go up here: rounding 74.5 to the even neighbour would give 74.
    EXPECT_THAT((Feat{1, Damage, 74.5f}.GetFormattedDescription()), testing::HasSubstr("75"));
    EXPECT_EQ((Feat{1, static_cast<PlayerFeats>(300), 1}.GetTitle()), "");

    // That many hits from one arrow would be over 200 thousand million percent, yet the text is
    // expected to hold 1000000000.
    const std::vector<Feat> feats = FeatsOf({{.ArrowsFiredCount = 1, .ArrowsHitCount = 2147483647}, {}});
    EXPECT_THAT(feats.front().GetFormattedDescription(), testing::HasSubstr("1000000000"));
}

/// Sends the feats under their call's name, whatever the arrays hold.
struct FeatSender : NetworkedComponent {
    // The body stays empty because the method lends the call just its name and argument types; no
    // FeatSender is added to the spawned object.
    void Pass(std::vector<int>, std::vector<PlayerFeats>, std::vector<float>) {}

    static void DeclareCalls(RemoteCalls<FeatSender>& calls) {
        calls.Add<&FeatSender::Pass>("RPCPassFeatsToClients", From::Anyone);
    }
};

TEST_F(FeatsTest, ARepeatedReportCountsOnceAndUnevenArraysNotAtAll) {
    Network::SetOffline(true);
    Network::CreateRoom("Test");
    const auto view = Spawn([this](SceneObject& root) {
                          root.Add<NetworkView>();
                          root.Add<GameOverStatsDisplayer>().gameOverStatsAnalizer = analizer;
                      }).Get<NetworkView>();
    std::vector<std::vector<Feat>> published;
    GameOverStatsDisplayer::OnStatsReceived.Add(view, [&](const auto& feats) { published.push_back(feats); });

    GameOverStatsCore::OnStatsReceived({.LocalPlayerGameObjectID = 1, .ArrowsFiredCount = 3});
    GameOverStatsCore::OnStatsReceived({.LocalPlayerGameObjectID = 1, .ArrowsFiredCount = 9});
    // The second report takes the place of the first from the same player: it is analized with 9
    // arrows, and there is still one player, so the lone None feat is published again.
    EXPECT_EQ(Logged("Analizing: 1  d0 s0 f9 h0 cc0 m0 dmg0 aa0"), 1);
    // Two ids and two values against one feat: nothing of this call may turn up in the published
    // lists, while the even call after it must.
    view->Call<&FeatSender::Pass>(To::All, std::vector{1, 2}, std::vector{Dodge}, std::vector{4.0f, 5.0f});
    view->Call<&FeatSender::Pass>(To::All, std::vector{2}, std::vector{Dodge}, std::vector{4.0f});

    const std::vector alone{Feat{1, None, 0}};
    EXPECT_THAT(published, testing::ElementsAre(alone, alone, std::vector{Feat{2, Dodge, 4}}));
}

TEST_F(FeatsTest, OnlyTheMasterCallsAKillInTheZoneClose) {
    auto& detector = NewObject().Add<CloseCallDetectionController>();
    // A box 10 wide around the origin ends at 5, so a kill at x = 4 lies inside and one at 6
    // outside.
    detector.closeCallTrigger = detector.Object().Add<Collider>(BoxShape{{10, 10, 10}});
    int closeCalls = 0;
    CloseCallDetectionController::CloseCallEvent.Add(&detector, [&] { ++closeCalls; });
    const auto killAt = [](float x) {
        EnemyGetKilledController::OnEnemyGotKilledStatic(Network::LocalPlayer(),
                                                         NewObject("Orc", {x, 0, 0}).Add<EnemyInfo>());
    };

    // Inside the zone, but before this process acts as master, so it must not count. The kill at 6
    // then has the master but not the place.
    killAt(4);
    Network::SetOffline(true);
    killAt(6);
    EXPECT_EQ(closeCalls, 0);
    killAt(4);
    EXPECT_EQ(closeCalls, 1);
}

} // namespace

} // namespace Halvesk
