/*
 * Plays real matches to check that the birds over the map vanish at the twentieth wave and stay
 * away. The first test moves the wave index by hand; the second lets a match skip its early waves
 * and reach the same state by itself.
 */
#include "coop/waves/WavesController.h"
#include "environment/props/Movers.h"
#include "environment/toggles/FlockEnablingController.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace Halvesk {
namespace {

using FlocksTest = GameTest;

TEST_F(FlocksTest, BirdsCircleOverTheMapUntilTheTwentiethWaveAndDoNotComeBack) {
    StartMatch();
    const Ref<FlockEnablingController> flocks = Scenes::Find<FlockEnablingController>();
    ASSERT_TRUE(flocks);
    const Ref<UpDownMovementController> bobbing = flocks->flocks->GetInChildren<UpDownMovementController>();
    ASSERT_TRUE(bobbing);
    const Ref<SceneObject> bird = bobbing->Object();
    const Vector3 before = bird->Position();
    Step(2);
    EXPECT_GT(Distance(before, bird->Position()), 3) << "the flock circles";

    const Ref<WavesController> waves = WavesController::Instance();
    // Indexes count from zero, so 18 is the nineteenth wave and 19, set below, the twentieth.
    for (const int index : {5, 18}) {
        waves->SetActiveWaveIndex(index);
        Step(0.1f);
        EXPECT_TRUE(flocks->flocks->IsActive()) << index;
    }
    waves->SetActiveWaveIndex(19);
    Step(0.1f);
    EXPECT_FALSE(flocks->flocks->IsActive());
    // Going back to an early wave shows that the switch-off is final and not worked out anew from
    // the index.
    waves->SetActiveWaveIndex(3);
    Step(0.1f);
    EXPECT_FALSE(flocks->flocks->IsActive()) << "for the rest of the scene";
}

TEST_F(FlocksTest, AMatchSkippedToWaveThirtyHasNoFlocks) {
    GoToMainMenu();
    // The handler goes with the test, so that the matches of the next tests in this process start at the first wave.
    const Referable test;
    // Added before the match is entered, so that the room has the property by the time the waves
    // start.
    Network::OnJoinedRoom.Add(&test, [] { Network::CurrentRoom()->SetProperty("isSkippingInitialWaves", true); });
    EnterMatch("HumanCastle");
    const Ref<FlockEnablingController> flocks = Scenes::Find<FlockEnablingController>();
    ASSERT_TRUE(flocks);
    // The skip takes effect only when the match starts, so the birds are still there before the
    // click.
    EXPECT_TRUE(flocks->flocks->IsActive());
    Click("Start");
    // The space after the number keeps a longer number from matching.
    Until("##### Wave 30 ");
    Step(0.1f);
    EXPECT_FALSE(flocks->flocks->IsActive());
}

} // namespace
} // namespace Halvesk
