/*
 * Checks whose network calls an orc obeys, with this client and two wire clients, actors 2 and 3,
 * in one room. Tests send calls to the orc's view with CallFrom, let them arrive with Settle and
 * then read its health, route or killer. This client starts as master; HandOverToSecond takes that
 * role away, and closing second brings it back.
 */
#include "archery/hits/EnemyGetKilledController.h"
#include "coop/escort/CartParts.h"
#include "coop/escort/PayloadGate.h"
#include "enemies/Battlefield.h"
#include "enemies/axes/EnemyThrowingController.h"
#include "enemies/ground/GroundEnemyAnimatorController.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "foundation/match/OnJoinPositionSynchronizer.h"

namespace Halvesk {
namespace {

/// This client spawns an axeman as master, with two other players in the room.
class EnemyTrustTest : public Battlefield {
protected:
    // EnteredLater leaves the entry to EnterOnline here. The order counts: this client enters
    // first and is master, the others get their numbers as they join, and the orc is spawned once
    // all are present.
    EnemyTrustTest() : Battlefield(Room::EnteredLater) {
        EnterOnline();
        second.emplace(OtherPlayer());
        third.emplace(OtherPlayer());
        Settle();
        orc = SendEnemy(EnemyPoolType::OrcAxeman);
        view = orc->Get<NetworkView>()->Id();
    }

    void HandOverToSecond() {
        Network::SetMaster(Network::FindPlayer(2));
        Settle();
    }

    // Calls carry a hash of their name, so hashes are compared. Take also empties the store, so a
    // later count starts afresh.
    static int CallsNamed(WireClient& player, std::string_view name) {
        return static_cast<int>(
            std::ranges::count(player.Take<Wire::Call>(), Wire::NameHash(name), &Wire::Call::nameHash));
    }

    std::optional<WireClient> second;
    std::optional<WireClient> third;
    Ref<SceneObject> orc;
    int view = 0;
};

TEST_F(EnemyTrustTest, NobodyHealsAnOrcOrKillsOrProvokesItInAnothersName) {
    Hit(*orc, KillType::Arrow, 10);
    CallFrom(*second, view, "RPCGetHitArrow", -10.0f, Network::FindPlayer(2), Vector3{});
    CallFrom(*second, view, "RpcStartThrowingAxeRoutineAfterOrcGotHit", 3);
    Settle();
    // The arrow took 10 of 50. Had the forged -10 been believed, the orc would be back at 50.
    EXPECT_EQ(Health(*orc), 40);
    EXPECT_FALSE(orc->Get<EnemyThrowingController>()->IsThrowing());

    // Deals exactly the 40 points left, but player 2 sends it in player 3's name, so the orc dies
    // and nobody gets the kill.
    CallFrom(*second, view, "RPCGetHitArrow", 40.0f, Network::FindPlayer(3), Vector3{});
    Settle();
    EXPECT_EQ(Health(*orc), 0);
    EXPECT_EQ(orc->Get<EnemyGetKilledController>()->KillerActorNumber, 0);
}

TEST_F(EnemyTrustTest, AThrowAtAPlayerWhoIsGoneIsCalledOff) {
    CallFrom(*second, view, "RpcStartThrowingAxeRoutineAfterOrcGotHit", 2);
    Settle();
    EXPECT_TRUE(orc->Get<EnemyThrowingController>()->IsThrowing());
    second->Close();
    Step(1.5f);
    EXPECT_FALSE(orc->Get<EnemyThrowingController>()->IsThrowing());
    EXPECT_GT(DistanceCovered(*orc, 1), 3);
}

TEST_F(EnemyTrustTest, AtEachGateOnlyTheMasterSendsTheOthersWhereTheMoversAre) {
    auto& resync = NewObject("Gate resync").Add<CartOnGateMovementSynchronizer>();
    resync.routeControllers = {orc->Get<RouteController>()};
    resync.onJoinPositionSynchronizers = {orc->Get<OnJoinPositionSynchronizer>()};
    Step(1);
    const auto sentOnGate = [&](WireClient& other) {
        Settle();
        // Throws away what came earlier, so that only calls caused by the gate are collected.
        other.Take<Wire::Call>();
        PayloadGate::OnAnyGateOpened();
        Settle();
        std::vector<std::uint32_t> names;
        for (const Wire::Call& call : other.Take<Wire::Call>()) {
            if (call.viewId == view) {
                names.push_back(call.nameHash);
            }
        }
        return names;
    };
    const std::vector<std::uint32_t> resent = sentOnGate(*second);
    for (const char* name : {"RPCSetNextRoutePointIndexesQueue", "RPCSetRoutePoints", "RPCSetCurrentDistanceOnSpline",
                             "RPCSsynchronizeTransform"}) {
        EXPECT_EQ(std::ranges::count(resent, Wire::NameHash(name)), 1) << name;
    }
    HandOverToSecond();
    EXPECT_THAT(sentOnGate(*third), testing::IsEmpty()) << "a client that is not master sends nothing";
}

TEST_F(EnemyTrustTest, OnlyTheMasterSteersAnOrcAndOnlyToPointsThatExist) {
    HandOverToSecond();
    const RouteController& route = *orc->Get<RouteController>();
    const Ref<RoutePoint> next = route.NextRoutePoint();
    const std::vector<int> queue = route.NextRoutePointsIndexes();
    const Vector3 target = orc->Get<EnemyMovementController>()->Target();

    // The third player is not master, so these four are refused for their sender.
    CallFrom(*third, view, "SetTarget", Vector3{9, 9, 9});
    CallFrom(*third, view, "RPCSetRoutePoints", next->Index(), entrance->Index());
    CallFrom(*third, view, "RPCSetNextRoutePointIndexesQueue", std::vector{entrance->Index()});
    CallFrom(*third, view, "RpcEndroute");
    // These come from the rightful master but name points that do not exist, 99 and -1, so they
    // are refused for their content.
    CallFrom(*second, view, "RPCSetRoutePoints", 0, 99);
    CallFrom(*second, view, "RPCSetNextRoutePointIndexesQueue", std::vector{0, -1});
    Settle();
    EXPECT_EQ(route.NextRoutePoint(), next);
    EXPECT_EQ(route.NextRoutePointsIndexes(), queue);
    EXPECT_EQ(orc->Get<EnemyMovementController>()->Target(), target);

    // With its queue emptied it waits at the next point, and goes when the master's role comes back.
    CallFrom(*second, view, "RPCSetNextRoutePointIndexesQueue", std::vector<int>{});
    Step(15);
    EXPECT_THAT(orc->Position(), IsNear(target));
    second->Close();
    Settle();
    Settle();
    EXPECT_FALSE(orc->IsActive());
}

TEST_F(EnemyTrustTest, AHitterSeesItsKillAtOnceAndLeavesHealthAndCleanUpToTheMaster) {
    HandOverToSecond();
    second->Arrived().clear();
    Hit(*orc, KillType::Arrow, 50);
    EXPECT_TRUE(orc->Get<GroundEnemyAnimatorController>()->IsDead());
    // The hit equals the orc's full health, yet this client only shows the death and leaves the
    // figure alone.
    EXPECT_EQ(Health(*orc), 50);
    // Past the eleven seconds after which the next test has a body removed at once, so here it
    // stays only because this client is not master.
    Step(12);
    EXPECT_EQ(CallsNamed(*second, "RPCGetHitArrow"), 1);
    EXPECT_TRUE(orc->IsActive());
}

TEST_F(EnemyTrustTest, ABodyThatHasFadedIsRemovedByWhoeverIsMasterThen) {
    Hit(*orc, KillType::Arrow, 50);
    Step(6);
    // The role leaves before the body is due to go, so the removal falls due while this client may
    // not do it, and must be made up for when the role returns.
    HandOverToSecond();
    Step(5);
    ASSERT_TRUE(orc->IsActive());
    second->Close();
    Step(0.1f);
    EXPECT_FALSE(orc->IsActive());
}

} // namespace
} // namespace Halvesk
