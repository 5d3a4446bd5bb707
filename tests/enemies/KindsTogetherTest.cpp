/*
 * Runs a hosted match in two processes, has the guest strike enemies that the master puts on the
 * road, and compares what both sides then show. Meet comes first in each test, because it fills
 * the guest pointer through which the other helpers look. PutUp then stands up a single enemy and
 * waits until the guest has it too, so the first entry of a guest's Find is that enemy. The
 * master's state is read straight from its objects, the guest's by component name through his
 * process.
 */
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/sorcery/GrowingBall.h"
#include "enemies/trolls/TrollAnimatorController.h"
#include "enemies/wolves/WolfControllers.h"
#include "platform/network/Network.h"
#include "player/PlayersManager.h"
#include "support/Field.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/WaveParty.h"

namespace Halvesk {
namespace {

using enum EnemyPoolType;

/// Two players in their own processes, with the real server: this one is the master, and the guest, whose top slot
/// holds the fire arrow, does the fighting.
class KindsTogetherTest : public GameTest {
protected:
    // A fatal assertion can stand only in a function that returns void, so the guest is handed
    // over in a field and not as a result.
    void Meet(Party& party) {
        HostWithFireArcher(*this, party, "ElvenTown", "11", guest);
        ASSERT_NE(guest, nullptr);
    }

    /// Standing on the middle road about 40 units before the gate, once the guest has it too.
    SceneObject& PutUp(Party& party, EnemyPoolType type, float health) {
        SceneObject& enemy = SendDownTheMiddle(type, 40);
        enemy.Get<EnemyMovementController>()->SetCanMove(false);
        enemy.Get<HealthStateController>()->SetCurrentHealthPoints(health);
        const int view = enemy.Get<NetworkView>()->Id();
        // Exactly one enemy with the right view id must show, so this also fails while an earlier
        // one still lingers at the guest. It is a non-fatal check because the helper returns a
        // reference.
        EXPECT_TRUE(party.StepUntil([&] {
            const std::vector<FoundObject> seen = guest->Find("EnemyInfo");
            return seen.size() == 1 && seen[0].viewId == view;
        }));
        party.Step(1);
        return enemy;
    }

    float HeadHeightForGuest() const { return guest->Find("HeadshotController").at(0).position.y; }

    /// A skeleton falls apart into loose bones; another falls with its head low, or plays its death.
    bool HasFallenForGuest(float standing) const {
        // With no head left, exactly one ragdoll controller must be there. Otherwise the head must
        // have sunk by more than 1 unit: one that stood at 3 counts as fallen below 2.
        const std::vector<FoundObject> heads = guest->Find("HeadshotController");
        return heads.empty() ? guest->Find("RagdollStateController").size() == 1 : heads[0].position.y < standing - 1;
    }
    // The kinds are told apart by the animator they carry. An enemy that has neither a wolf's nor
    // a troll's must have an active heap of bones or a ground animator, since that last one is
    // used without a check for null.
    static bool HasFallen(const SceneObject& enemy) {
        if (const Ref<WolfAnimatorController> wolf = enemy.GetInChildren<WolfAnimatorController>()) {
            return wolf->IsDead();
        }
        if (const Ref<TrollAnimatorController> troll = enemy.GetInChildren<TrollAnimatorController>()) {
            return troll->IsDead();
        }
        const Ref<SceneObject> heap = enemy.FindChild("BoneHeap");
        return (heap && heap->IsActive()) || enemy.GetInChildren<GroundEnemyAnimatorController>()->IsDead();
    }

    DriverProcess* guest = nullptr;
};

TEST_F(KindsTogetherTest, TheGuestKillsEachKindWithAnArrowAndASpellAndBothSeeItFallAndGo) {
    Party party;
    Meet(party);
    for (const EnemyPoolType type : {SkeletonSorcerer_Regular, OrcKamikaze, Wolf, Troll}) {
        for (const std::string slot : {"", "Top"}) {
            SCOPED_TRACE(static_cast<int>(type));
            SCOPED_TRACE(slot);
            SceneObject& enemy = PutUp(party, type, 20);
            // Taken before the shot, because the fall is measured against the height of the head
            // while it still stood.
            const float standing = HeadHeightForGuest();
            // At the chest: of a troll, below his head, and of the others, above their feet.
            guest->Shoot(type == Troll ? guest->Find("HeadshotController").at(0).position + Axis::Down * 2
                                       : guest->Find("EnemyInfo").at(0).position + Axis::Up * 2.2f,
                         slot);
            ASSERT_TRUE(party.StepUntil([&] { return !enemy.Get<HealthStateController>()->IsAlive(); }, 5));
            EXPECT_EQ(enemy.Get<EnemyGetKilledController>()->KillerActorNumber, 2);
            EXPECT_TRUE(party.StepUntil([&] { return HasFallenForGuest(standing); }, 4)) << "The guest sees it fall";
            EXPECT_TRUE(HasFallen(enemy)) << "and so does the master";
            // The guest's field has to be empty again before the next round, or PutUp would see
            // two enemies there.
            EXPECT_TRUE(party.StepUntil([&] { return guest->Find("EnemyInfo").empty(); }, 15));
            EXPECT_FALSE(enemy.IsActive());
        }
    }
    EXPECT_TRUE(guest->Errors().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(KindsTogetherTest, WhatTheGuestForgesOfTheMastersWordOrOfABadHitChangesNothing) {
    Party party;
    Meet(party);
    SceneObject& sorcerer = PutUp(party, SkeletonSorcerer_Regular, 50);
    const std::string view = std::to_string(sorcerer.Get<NetworkView>()->Id());
    guest->Do("call " + view + " StartGrowingBallRPC All");
    // One value would heal if it were subtracted, and the other is finite as a double but beyond
    // the largest float, about 3.4e38.
    for (const std::string damage : {"-30.0", "1e39"}) {
        guest->Do("call " + view + " RPCGetHitArrow Master '[" + damage +
                  ", {\"player\": 2}, {\"vector\": [0, 0, 1]}]'");
    }
    // Nothing visible is expected to happen, so the calls get a fixed second to arrive before the
    // state is read.
    party.Step(1);
    EXPECT_FALSE(sorcerer.Get<GrowingBall>()->IsGrowing());
    EXPECT_FALSE(sorcerer.FindChild("SorcererBall")->IsActive());
    EXPECT_EQ(sorcerer.Get<HealthStateController>()->CurrentHealthPoints(), 50);
    EXPECT_TRUE(Find("SimpleThrowingController").empty());
}

} // namespace
} // namespace Halvesk
