#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "coop/gate/GateController.h"
#include "enemies/barrels/ExplosiveBarrelController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "platform/network/NetworkView.h"
#include "support/Field.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/WaveParty.h"

#include <optional>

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

/// Two players in their own processes, with the real server: this one is the master, and the guest shoots.
class KamikazesTogetherTest : public KamikazesOnMapTest {};

TEST_F(KamikazesTogetherTest, TheGuestsArrowInABarrelSetsItAndItsNeighbourOffAndBothPlayersSeeTheCarriersGo) {
    Party party;
    DriverProcess* guest = nullptr;
    HostWithFireArcher(*this, party, "ElvenTown", "23", guest);
    ASSERT_NE(guest, nullptr);
    // Held on the road a few paces apart, with one who is not a carrier between them. His arrow meets the top of the
    // barrel, which stands above its carrier's head, and no body; an arrow in a carrier would wound him and no more:
    // only the blast kills one this strong.
    const auto hold = [&](EnemyPoolType type, float fromGate, float health) -> SceneObject& {
        SceneObject& enemy = SendDownTheMiddle(type, fromGate);
        enemy.Get<EnemyMovementController>()->SetCanMove(false);
        enemy.Get<HealthStateController>()->SetHealth(health);
        return enemy;
    };
    SceneObject& carrier = hold(OrcKamikaze, 25, 150);
    SceneObject& neighbour = hold(OrcKamikaze, 30, 150);
    SceneObject& bystander = hold(OrcGnur, 27.5f, 1000);
    // Where the guest has the carrier, once he sees both standing still about where the master has them.
    const auto seenBy = [&](const SceneObject& one) -> std::optional<Vector3> {
        const std::vector<FoundObject> seen = guest->Find("ExplosiveBarrelController");
        for (const FoundObject& copy : seen) {
            if (copy.viewId == one.Get<NetworkView>()->Id() && Distance(copy.position, one.Position()) < 1.5f) {
                return copy.position;
            }
        }
        return std::nullopt;
    };
    std::optional<Vector3> aimedAt;
    ASSERT_TRUE(party.StepUntil(
        [&] {
            const std::optional<Vector3> before = seenBy(carrier);
            party.Step(0.5f);
            aimedAt = seenBy(carrier);
            return before && aimedAt && seenBy(neighbour) && Distance(*before, *aimedAt) < 0.01f;
        },
        20));
    party.Step(1);

    // At the top of his barrel, as it sits on his copy of the carrier.
    guest->Shoot(*aimedAt + (carrier.Get<ExplosiveBarrelController>()->barrelModel->Position() - carrier.Position()) +
                 Axis::Up * 0.45f);
    ASSERT_TRUE(party.StepUntil([&] { return Logged("barrel goes off") == 2; }, 5)) << "The neighbour's too";
    EXPECT_TRUE(party.StepUntil([&] { return guest->Logged("barrel goes off") == 2; }, 5)) << "The guest sees both";
    ASSERT_TRUE(party.StepUntil([&] { return !neighbour.Get<HealthStateController>()->IsAlive(); }, 3));
    party.Step(2);
    EXPECT_EQ(Logged("barrel goes off"), 2) << "Each once";
    EXPECT_EQ(guest->Logged("barrel goes off"), 2);
    for (const SceneObject* one : {&carrier, &neighbour}) {
        EXPECT_FALSE(one->Get<HealthStateController>()->IsAlive());
        EXPECT_EQ(one->Get<EnemyGetKilledController>()->KillerActorNumber, 2) << "By the guest's hand";
    }
    EXPECT_EQ(bystander.Get<HealthStateController>()->CurrentHealthPoints(),
              1000 - 2 * carrier.Get<ExplosiveBarrelController>()->damage)
        << "Between them, he is hurt once by each blast";
    EXPECT_TRUE(party.StepUntil([&] { return guest->Find("ExplosiveBarrelController").empty(); }, 20))
        << "Both carriers are gone for him";
    EXPECT_TRUE(guest->Errors().empty());
    EXPECT_TRUE(Errors().empty());
}

} // namespace
} // namespace Halvesk
