#include "archery/hits/HealthStateController.h"
#include "coop/gate/GateController.h"
#include "enemies/barrels/ExplosiveBarrelController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "support/Field.h"
#include "support/GameTest.h"

namespace Halvesk {
namespace {

using enum EnemyPoolType;

/// A real match whose first wave is held back, so that the test sends the kamikazes.
class KamikazesOnMapTest : public GameTest {};

TEST_F(KamikazesOnMapTest, ACarrierWhoReachesTheGateSpendsHisBarrelThereForSixAndHurtsNobody) {
    StartMatch();
    ClearField();
    const GateController& gate = *GateController::Instance();
    const int allowance = gate.EnemiesThatCanEnter();
    SceneObject& bystander = SendDownTheMiddle(OrcGnur, 12);
    bystander.Get<EnemyMovementController>()->SetCanMove(false);
    bystander.Get<HealthStateController>()->SetHealth(1000);
    SceneObject& kamikaze = SendDownTheMiddle(OrcKamikaze, 14);

    ASSERT_TRUE(StepUntil([&] { return Logged("barrel goes off") > 0; }, 30));
    EXPECT_TRUE(kamikaze.Get<ExplosiveBarrelController>()->IsActive()) << "made whole for the pool";
    Step(1);
    EXPECT_EQ(gate.EnemiesThatCanEnter(), allowance - 6);
    EXPECT_EQ(bystander.Get<HealthStateController>()->CurrentHealthPoints(), 1000);
    EXPECT_TRUE(StepUntil([&] { return !kamikaze.IsActive(); }, 5));
    EXPECT_EQ(Logged("barrel goes off"), 1);
    EXPECT_TRUE(Errors().empty());
}

} // namespace
} // namespace Halvesk
