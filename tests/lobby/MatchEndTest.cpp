/*
 * Checks when the feats at the end of a match are published and whom they name. Reports are handed
 * straight to the collecting core, one for each player, while a listener records every
 * publication. Three players are in the room, and one leaves after reporting.
 */
#include "lobby/LobbyFixture.h"
#include "progression/statistics/GameOverStatsCore.h"
#include "progression/statistics/GameOverStatsDisplayer.h"

namespace Halvesk {
namespace {

using MatchEndTest = LobbyFixture;

TEST_F(MatchEndTest, TheFeatsWaitForEveryPlayerStillHereAndForgetThoseWhoLeft) {
    WireClient& leaver = HostMatchWithStranger();
    WireClient& stayer = Stranger();
    stayer.Join(Network::CurrentRoom()->Name());
    Step(1);
    ASSERT_EQ(Network::Players().size(), 3u);
    // The numbers are taken while all three are present, for the leaver's entry is gone from the
    // list later.
    const int mine = Network::LocalPlayer()->ActorNumber();
    const int leavers = Network::Players()[1]->ActorNumber();
    const int stayers = Network::Players()[2]->ActorNumber();
    std::vector<std::vector<int>> published;
    const Referable listener;
    GameOverStatsDisplayer::OnStatsReceived.Add(&listener, [&](const std::vector<GameOverStatsPlayerFeat>& feats) {
        published.emplace_back();
        for (const GameOverStatsPlayerFeat& feat : feats) {
            published.back().push_back(feat.PhotonID);
        }
    });

    GameOverStatsCore::OnStatsReceived({.LocalPlayerGameObjectID = leavers, .TotalDmgDealt = 900});
    leaver.Close();
    Step(1);
    GameOverStatsCore::OnStatsReceived({.LocalPlayerGameObjectID = mine, .TotalDmgDealt = 100});
    EXPECT_THAT(published, testing::IsEmpty()) << "one who is still here has not reported";

    GameOverStatsCore::OnStatsReceived({.LocalPlayerGameObjectID = stayers, .TotalDmgDealt = 300});
    // One publication in all, with three feats. The leaver's 900 was the largest damage, yet its
    // number appears nowhere.
    EXPECT_THAT(published, testing::ElementsAre(std::vector{stayers, mine, stayers}));
}

} // namespace
} // namespace Halvesk
