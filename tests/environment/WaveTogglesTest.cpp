/*
 * Follows the foliage through the waves of a running match, first for a lone player and then for a
 * guest in a second process. Wave indices count from 0, so index 14 is the fifteenth wave. Once
 * the foliage is off, Scenes::Find no longer returns its disabler, and the second test takes that
 * absence as its sign.
 */
#include "coop/waves/WavesController.h"
#include "environment/toggles/FoliageDisabler.h"
#include "platform/rendering/MeshRenderer.h"
#include "player/PlayersManager.h"
#include "support/GameTest.h"
#include "support/Party.h"

namespace Halvesk {
namespace {

using FoliageInAWaveMatch = GameTest;

TEST_F(FoliageInAWaveMatch, GoesOffWithinTheFrameThatTheFifteenthWaveBeginsAndStaysOff) {
    StartMatch();
    const Ref<WavesController> waves = Scenes::Find<WavesController>();
    ASSERT_TRUE(waves);
    const Ref<FoliageDisabler> disabler = Scenes::Find<FoliageDisabler>();
    ASSERT_TRUE(disabler);
    // Held by reference from here on, because a new search would fail once the object is off.
    SceneObject& foliage = disabler->Object();
    EXPECT_EQ(foliage.name, "Foliage");
    ASSERT_FALSE(foliage.Children().empty());
    for (const SceneObject* part : foliage.Children()) {
        EXPECT_TRUE(part->Get<MeshRenderer>()) << part->name;
    }

    waves->SetActiveWaveIndex(13);
    Step(1);
    EXPECT_TRUE(foliage.IsActive()) << "the 14th wave keeps it";
    waves->SetActiveWaveIndex(14);
    // One frame at 90 a second, so the switch may not wait for a later one.
    Step(1.0f / 90);
    EXPECT_FALSE(foliage.IsActive()) << "the 15th wave";
    waves->SetActiveWaveIndex(3);
    Step(1);
    EXPECT_FALSE(foliage.IsActive()) << "nothing switches it on again in the scene";
}

TEST_F(FoliageInAWaveMatch, AGuestWhoJoinsAtTheTwentySixthWaveHasNoneOnceTheStreamedWaveReachesHim) {
    Party party;
    Launch({"--server", party.server.Address(), "--launch", "DirectLaunch:ElvenTown", "--group", "15"});
    party.Include(*this);
    ASSERT_TRUE(party.StepUntil([&] { return Logged("state: Menu") > 0 && HasButton("Start"); }));
    party.Step(1);
    Click("Start");
    ASSERT_TRUE(party.StepUntil([&] { return Logged("##### Wave 1 ") > 0; }));
    // The 26th wave, set before the guest is launched, so he never sees the change and must learn
    // of the wave from the match's streamed state.
    Scenes::Find<WavesController>()->SetActiveWaveIndex(25);
    party.Step(1);
    EXPECT_FALSE(Scenes::Find<FoliageDisabler>()) << "the master's is off";

    // Given the same map and group as the first player; the wait for two players below confirms
    // that they share a match.
    DriverProcess& guest = party.Add("Guest", {"--launch", "DirectLaunch:ElvenTown", "--group", "15"});
    party.pace = 0.3f;
    ASSERT_TRUE(party.StepUntil(
        [&] { return guest.Logged("state: Playing") > 0 && PlayersManager::Instance()->players.size() == 2; }, 60));
    // The foam of the town's waterfall shows that the guest's scenery has loaded.
    EXPECT_TRUE(party.StepUntil(
        [&] { return !guest.Find("TextureAnim").empty() && guest.Find("FoliageDisabler").empty(); }, 30));
    EXPECT_TRUE(guest.Errors().empty());
}

} // namespace
} // namespace Halvesk
