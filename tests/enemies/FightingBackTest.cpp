/*
 * Checks how archers and axemen strike back at players, first alone and then with a guest in a
 * second process. Tests usually clear the field, send an enemy to a set distance from the gate and
 * bring it to act by stepping the game, by wounding it or by calling its controller. In a shared
 * match Host comes before Join, and time advances through Party so that both processes keep up.
 * The host's scene is then compared with what the guest finds or sends.
 */
#include "coop/escort/CartController.h"
#include "enemies/archers/EnemyArrowShootController.h"
#include "enemies/axes/AxeController.h"
#include "enemies/axes/EnemyThrowingController.h"
#include "enemies/freezing/SlowingController.h"
#include "enemies/identity/EnemyInfo.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnController.h"
#include "foundation/layers/LayerType.h"
#include "platform/audio/AudioSource.h"
#include "platform/network/Network.h"
#include "platform/physics/Collider.h"
#include "platform/rendering/Camera.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "support/Field.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "ui/indicators/TargetAlertMark.h"

namespace Halvesk {
namespace {

using testing::IsEmpty;

/// A real match whose first wave is held back, so that the test sends the enemies.
class FightingBackTest : public GameTest {
protected:
    // Actor 1 is this process's own player; in the shared matches the guest is 2.
    static PlayerControllerCore& Player(int actor = 1) {
        return *PlayersManager::Instance()->GetPlayerControllerByActorNumber(actor);
    }

    static SceneObject& Send(EnemyPoolType type, float fromGate) { return SendDownTheMiddle(type, fromGate); }

    /// Stands it still for the time that drawing the bow takes.
    void Wound(Client& archer, SceneObject& enemy) {
        // Held before the aim is taken, because the shot goes to where the hips are at this
        // moment. Nothing here releases the enemy again; after a throw it is expected to walk on
        // by itself.
        enemy.Get<EnemyMovementController>()->SetCanMove(false);
        archer.Shoot(enemy.FindChild("Hips")->Position());
    }

    /// Launches this game as the host and starts the match.
    void Host(Party& party) {
        // The launch needs the server's address, so the party must exist first. Include then lets
        // the party step this game as well.
        Launch({"--server", party.server.Address(), "--launch", "DirectLaunch:ElvenTown", "--group", "7"});
        party.Include(*this);
        ASSERT_TRUE(party.StepUntil([this] { return Logged("state: Menu") > 0 && HasButton("Start"); }));
        party.Step(1);
        Click("Start");
    }

    static DriverProcess& Join(Party& party) {
        DriverProcess& guest = party.Add("Guest", {"--launch", "DirectLaunch:ElvenTown", "--group", "7"});
        // Messages travel in real time, and the orcs walk on meanwhile.
        party.pace = 0.3f;
        EXPECT_TRUE(party.StepUntil(
            [&] { return guest.Logged("state: Playing") > 0 && PlayersManager::Instance()->players.size() == 2; }, 60));
        party.Step(2);
        party.pace = 0.1f;
        return guest;
    }
};

TEST_F(FightingBackTest, AnArcherStopsToShootAndKills) {
    StartMatch();
    ClearField();
    SceneObject& archer = Send(EnemyPoolType::OrcArcher, 76);
    const EnemyArrowShootController& shot = *archer.Get<EnemyArrowShootController>();

    ASSERT_TRUE(StepUntil([&] { return shot.IsShooting(); }));
    // Noted as the shot begins, to prove afterwards that the archer stood still throughout.
    const Vector3 stand = archer.Position();
    // The player it aims at sees it aim, on its bow, as well as hearing it, and as large in the view as twenty metres
    // off.
    const auto marks = [] { return Scenes::FindAll<TargetAlertMark>(); };
    Step(Driver::FrameTime);
    ASSERT_EQ(marks().size(), 1U);
    const SceneObject& mark = marks()[0]->Object();
    const float distance = Distance(mark.Position(), Camera::Main()->Object().Position());
    EXPECT_THAT(mark.Position(), IsNear(shot.pivotPoint->Position(), 0.05f));
    // A scale that grows with the distance keeps the mark's size in the view constant. With a
    // full-size distance of 20, a mark 50 away would be scaled to 50 / 20 = 2.5.
    EXPECT_NEAR(mark.LocalScale().x, distance / TargetAlertMark::FullSizeDistance, 0.05f);
    // Keeps the check above meaningful, since close to the full-size distance the scale would be
    // near 1 anyway.
    EXPECT_GT(distance, 40);
    ASSERT_TRUE(StepUntil([&] { return !shot.IsShooting(); }));
    EXPECT_THAT(archer.Position(), IsNear(stand, 0.1f));
    Step(0.1f);
    EXPECT_THAT(marks(), IsEmpty()) << "the shot is over";

    EXPECT_TRUE(StepUntil([] { return Player().IsPlayerDead(); }, 20));
    // With the archer gone, another death after the revival could come only from the arrow already
    // shot.
    Network::Destroy(archer);
    EXPECT_TRUE(StepUntil([] { return !Player().IsPlayerDead(); }));
    Step(2);
    EXPECT_EQ(Logged("Player died"), 1) << "The spent arrow has killed again";
}

TEST_F(FightingBackTest, AnArcherNeedsAClearViewAheadAndHasThreeArrows) {
    StartMatch();
    ClearField();
    SceneObject& archer = Send(EnemyPoolType::OrcArcher, 66);
    // Holds the archer in place and, with its Lookout off, leaves the test to decide when a shot
    // is tried.
    archer.Get<EnemyMovementController>()->SetEnabled(false);
    archer.FindChild("Lookout")->SetActive(false);
    const Vector3 towardsPlayer = Flat(Player().HeadTransform()->Position() - archer.Position());
    SceneObject& wall = Scenes::Active().Add("Wall", archer.Position() + towardsPlayer / 2);
    wall.SetLayer(LayerType::terrain);
    wall.Add<Collider>(BoxShape{{20, 40, 1}});

    // Degrees count from the direction of the player, so 0 faces it. The answer is read right
    // after the attempt; then the wall goes back up and 3.5 seconds let a shot run its course
    // before the next attempt.
    const auto shootsWhenTurnedBy = [&](float degrees, bool isWallUp) {
        EnemyArrowShootController& shot = *archer.Get<EnemyArrowShootController>();
        archer.SetRotation(Euler(0, degrees, 0) * LookRotation(towardsPlayer));
        wall.SetActive(isWallUp);
        shot.TakeShootAction(Ref(Player()).As<PlayerController>());
        const bool shoots = shot.IsShooting();
        wall.SetActive(true);
        Step(3.5f);
        return shoots;
    };
    EXPECT_FALSE(shootsWhenTurnedBy(0, true));
    // Nothing blocks the view here, so the angle alone refuses the shot. 70 degrees is too far
    // aside and 45 below is accepted.
    EXPECT_FALSE(shootsWhenTurnedBy(70, false));
    for (int arrow = 1; arrow <= 4; ++arrow) {
        // The two refused attempts cost no arrow: shots 1 to 3 succeed, and the fourth finds none
        // left.
        EXPECT_EQ(shootsWhenTurnedBy(45, false), arrow <= 3);
    }
    EXPECT_EQ(Find("EnemyArrowPlayerHitController").size(), 3U);
}

TEST_F(FightingBackTest, AWoundedAxemanThrowsOnceKillsAndWalksOnWithHisSword) {
    StartMatch();
    ClearField();
    SceneObject& axeman = Send(EnemyPoolType::OrcRedAxeman, 45);
    Wound(*this, axeman);
    ASSERT_TRUE(StepUntil([this] { return Find("AxeController").size() == 1; }, 4));
    SceneObject& axe = Scenes::Find<AxeController>()->Object();
    // Fetched while it still hangs on the axe, because the hit detaches it and a later search
    // under the axe would miss it.
    SceneObject& flesh = *axe.FindChild("FleshSound");
    ASSERT_TRUE(StepUntil([] { return Player().IsPlayerDead(); }, 4));
    EXPECT_FALSE(axeman.FindChild("OrcAxe")->IsActive());
    EXPECT_TRUE(axeman.FindChild("Weapon")->IsActive());
    EXPECT_TRUE(axeman.Get<EnemyMovementController>()->CanMove());

    // Alone, the blow is heard where it struck, and its sound goes back into the axe with it.
    EXPECT_FALSE(flesh.IsWithin(axe));
    EXPECT_TRUE(flesh.Get<AudioSource>()->IsPlaying());
    Network::Destroy(axe);
    EXPECT_EQ(flesh.Parent(), &axe);
    EXPECT_THAT(flesh.LocalPosition(), IsNear({}));
}

TEST_F(FightingBackTest, AnAxemanAboutToThrowThrowsNothingOnceTheCartIsDestroyed) {
    StartMatch();
    ClearField();
    SceneObject& axeman = Send(EnemyPoolType::OrcRedAxeman, 45);
    Wound(*this, axeman);
    ASSERT_TRUE(StepUntil([&] { return axeman.Get<EnemyThrowingController>()->IsThrowing(); }, 4));
    // Falls between the start of the throw and the release of the axe, while the throw can still
    // be called off.
    CartController::OnCartDied();
    // The throwing test demands an axe within four seconds of the wound, so after four more from
    // here a throw would have shown.
    Step(4);
    EXPECT_TRUE(Find("AxeController").empty());
    EXPECT_TRUE(axeman.FindChild("OrcAxe")->IsActive()) << "still in his hand";
    EXPECT_FALSE(Player().IsPlayerDead());
}

TEST_F(FightingBackTest, AnAxeCanBeSidesteppedAndIsRemovedLater) {
    StartMatch();
    ClearField();
    Wound(*this, Send(EnemyPoolType::OrcAxeman, 45));
    ASSERT_TRUE(StepUntil([this] { return Find("AxeController").size() == 1; }, 4));
    // Moves the head only once the axe is in the air, so the axe was aimed at the old place.
    Do("pose head -1 1.7 0 0 0 0");
    Step(9);
    EXPECT_FALSE(Player().IsPlayerDead());
    EXPECT_TRUE(StepUntil([this] { return Find("AxeController").empty(); }, 2));
}

TEST_F(FightingBackTest, ALateJoinerSeesTheSameOrcsInTheSamePlaces) {
    Party party;
    Host(party);
    party.Step(6);
    Send(EnemyPoolType::OrcGnur, 120);
    // Slowed before the guest joins, so the newcomer has to learn of it. A copy walking at full
    // speed would drift off during the 12 seconds between the two comparisons.
    Send(EnemyPoolType::SkeletonWarrior_Armored, 120).Get<SlowingController>()->SetSlowed(true);
    party.Step(6);
    DriverProcess& guest = Join(party);

    for (const float seconds : {0.0f, 12.0f}) {
        party.Step(seconds);
        const std::vector<FoundObject> mine = Find("EnemyInfo");
        const std::vector<FoundObject> theirs = guest.Find("EnemyInfo");
        // The two sent above are not enough; at least one more enemy must come from the match
        // itself, whose field is not cleared here.
        ASSERT_GE(mine.size(), 3U);
        ASSERT_EQ(theirs.size(), mine.size());
        for (const FoundObject& orc : mine) {
            // Pairs the enemies by network id, so the order in which each process lists them does
            // not matter.
            const auto copy = std::ranges::find(theirs, orc.viewId, &FoundObject::viewId);
            ASSERT_NE(copy, theirs.end());
            EXPECT_THAT(copy->position, IsNear(orc.position, 1.5f));
        }
    }
}

TEST_F(FightingBackTest, OnlyTheMasterSendsAnArcherOnAfterItsShot) {
    Party party;
    Host(party);
    DriverProcess& guest = Join(party);
    ClearField();
    SceneObject& archer = Send(EnemyPoolType::OrcArcher, 76);
    const EnemyArrowShootController& shot = *archer.Get<EnemyArrowShootController>();
    ASSERT_TRUE(party.StepUntil([&] { return shot.IsShooting(); }));
    // The answer is dropped on purpose: asking takes the earlier messages off the list, so the
    // loop below sees only what the guest sent after the shot began.
    guest.Do("sent");
    const Vector3 stand = archer.Position();
    EXPECT_TRUE(party.StepUntil([&] { return Distance(archer.Position(), stand) > 2; })) << "it walks on";

    // A guest that steered its own copy of the archer would send one of these three.
    for (const Json sent = guest.Do("sent"); const Json& message : sent["messages"]) {
        EXPECT_THAT(message.value("name", ""), testing::Not(testing::AnyOf("SetRouteTarget", "RPCSetRoutePoints",
                                                                           "RPCSetNextRoutePointIndexesQueue")));
    }
}

TEST_F(FightingBackTest, EnemiesAimAtThePlayerWhoIsNotMaster) {
    Party party;
    Host(party);
    DriverProcess& guest = Join(party);
    ClearField();
    guest.Do("pose head 1.2 1.7 0 0 0 0");
    party.Step(0.5f);

    const SceneObject& archer = Send(EnemyPoolType::OrcArcher, 54);
    EnemyArrowShootController& shot = *archer.Get<EnemyArrowShootController>();
    // The target is handed over directly, so only the aim is under test and not the choice of
    // player.
    shot.TakeShootAction(Ref(Player(2)).As<PlayerController>());
    EXPECT_THAT(shot.PositionToShootAt(), IsNear(Player(2).HeadTransform()->Position(), 0.41f));
    Network::Destroy(&shot.Object());

    SceneObject& axeman = Send(EnemyPoolType::OrcAxeman, 45);
    axeman.Get<EnemyMovementController>()->SetCanMove(false);
    // Waits until the guest has lost the archer and has the axeman, so that its shot cannot go at
    // the wrong enemy.
    ASSERT_TRUE(party.StepUntil([&] {
        const std::vector<FoundObject> seen = guest.Find("EnemyInfo");
        return seen.size() == 1 && seen[0].viewId == axeman.Get<NetworkView>()->Id();
    }));
    party.Step(1);
    // The guest does the wounding, so the axe must come back at the guest, although the host is
    // the master.
    guest.Shoot(guest.Find("EnemyInfo").at(0).position + Axis::Up * 1.8f);
    ASSERT_TRUE(party.StepUntil([] { return Player(2).IsPlayerDead(); }));
    party.Step(0.5f);
    EXPECT_FALSE(Player(1).IsPlayerDead());
    // Inactive objects are searched too, so the axe is found even if it is switched off, and it
    // must be lodged in the player it struck.
    EXPECT_TRUE(Scenes::Find<AxeController>(Inactive::Include)->Object().IsWithin(Player(2).Object()));
}

} // namespace
} // namespace Halvesk
