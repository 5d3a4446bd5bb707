/*
 * Flies dragons over the HumanCastle map and checks their fire, the gate's losses, their deaths
 * and their life on the network. A single-process test calls Begin, places the local player with
 * StandOn, sends a dragon with SendDragon and then waits on conditions with StepUntil. The
 * two-process tests reuse the same helpers but call Meet first, which fills guest, and advance
 * time through Party so that both processes move on. What the guest sees is then read by asking
 * its process for objects and log lines.
 */
#include "archery/hits/EnemyGetKilledController.h"
#include "archery/hits/HealthStateController.h"
#include "coop/gate/GateController.h"
#include "enemies/dragons/DragonControllers.h"
#include "enemies/dragons/DragonReferenceSetter.h"
#include "enemies/movement/EnemyMovementController.h"
#include "enemies/routes/RouteController.h"
#include "enemies/routes/RoutePoint.h"
#include "enemies/spawning/RandomRouteSpawner.h"
#include "enemies/spawning/SpawnController.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/network/Network.h"
#include "platform/network/NetworkView.h"
#include "platform/rendering/ParticleSystem.h"
#include "platform/system/Time.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportController.h"
#include "support/Field.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/PlayerActs.h"
#include "support/WaveParty.h"

#include <limits>
#include <optional>

namespace Halvesk {
namespace {

using enum EnemyPoolType;

/// The castle's match with its waves held back, so that the test sends the dragons.
class DragonsOnMapTest : public GameTest {
protected:
    // Takes the first zone found. The lookup needs the map to be loaded, since at(0) throws on an
    // empty result.
    static DragonAttackCollider& FireZone() { return *Scenes::FindAll<DragonAttackCollider>().at(0); }
    // Blasts count from 0, and the first platform in a blast's list stands for it:
    // BlastPlatform(1) is one that the second blast burns.
    static TeleportCollider& BlastPlatform(std::size_t blast) {
        return *FireZone().attackTargetsInfo.at(blast).teleportColliders.at(0);
    }
    static GateController& Gate() { return *GateController::Instance(); }
    // Judges by the first particle system alone.
    static bool IsBurning(const SceneObject& dragon) {
        return dragon.Get<DragonAttackControler>()->fireParticles.at(0)->IsEmitting();
    }

    /// From the entrance whose way passes the fire zone, or another place.
    static SceneObject& SendDragon(EnemyPoolType type = Dragon) {
        return SendDragon(type, FireZone().Object().Position());
    }
    // Picks the entrance whose route point lies nearest to zone. The null start lets the first
    // entrance in, and the strict comparison keeps the earlier of two equally near ones. The scene
    // must hold at least one DragonSpawnPoint, because start is dereferenced at the end.
    static SceneObject& SendDragon(EnemyPoolType type, const Vector3& zone) {
        Ref<RoutePoint> start;
        for (const Ref<DragonSpawnPoint>& entrance : Scenes::FindAll<DragonSpawnPoint>()) {
            const Ref<RoutePoint> point = entrance->Get<RoutePoint>();
            if (!start || Distance(point->Object().Position(), zone) < Distance(start->Object().Position(), zone)) {
                start = point;
            }
        }
        return *FirstSpawner().InstantiateEnemy(*start, type);
    }

    // Only makes the request and returns; StandOn adds the wait for the arrival.
    static void TeleportTo(TeleportCollider& platform) {
        TeleportController::Instance()->HandleTeleportRequest(PlayersManager::Instance()->LocalPlayer(), platform);
    }
    // A failed ASSERT returns from this helper alone, so the calling test runs on with the failure
    // recorded.
    void StandOn(TeleportCollider& platform) {
        TeleportTo(platform);
        ASSERT_TRUE(StepUntil([&] { return LocalPlayer().ActualTeleportPlatform() == &platform; }, 2));
    }
    // A test that needs its own launch options calls Launch before this.
    void Begin() {
        StartMatch("HumanCastle");
        ClearField();
    }
    /// Steps in small steps until the condition holds, and says how long that took.
    float SecondsUntil(const std::function<bool()>& condition, float seconds) {
        // A timeout gives infinity, so an EXPECT_NEAR on the result fails by itself and needs no
        // assertion in between.
        const float start = Time::Now();
        return StepUntil(condition, seconds) ? Time::Now() - start : std::numeric_limits<float>::infinity();
    }
};

// The two timings are chained: death counts from the first burning step and fireOut from the
// death, so their sum is the whole burn. A death at 0.3 and a fire out 1.2 later make 1.5.
TEST_F(DragonsOnMapTest, TheFireBurnsThoseOnTheFirstPlatformAtOnceAndLastsItsTime) {
    Begin();
    StandOn(BlastPlatform(0));
    SceneObject& dragon = SendDragon();
    // The long limit covers the flight from the entrance; the timing of the fire starts only when
    // this wait ends.
    ASSERT_TRUE(StepUntil([&] { return IsBurning(dragon); }, 60));
    const float death = SecondsUntil([] { return LocalPlayer().IsPlayerDead(); }, 1);
    EXPECT_NEAR(death, 0.3f, 0.06f);
    const float fireOut = SecondsUntil([&] { return !IsBurning(dragon); }, 2);
    EXPECT_NEAR(death + fireOut, 1.5f, 0.08f);
    // The fire goes on for over a second after the death, so a second strike on the same player
    // would show up in this count.
    EXPECT_EQ(Logged("Player died"), 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DragonsOnMapTest, OneWhoTeleportsOntoTheNextBlastsPlatformBurnsThere) {
    Begin();
    StandOn(BlastPlatform(0));
    SceneObject& dragon = SendDragon();
    ASSERT_TRUE(StepUntil([&] { return IsBurning(dragon); }, 60));
    // Asked for as soon as the fire is seen, before the first blast strikes at 0.3. The player is
    // then on the second platform when that one is struck, at 0.3 + 0.5 = 0.8.
    TeleportTo(BlastPlatform(1));
    const float death = SecondsUntil([] { return LocalPlayer().IsPlayerDead(); }, 1.2f);
    EXPECT_NEAR(death, 0.8f, 0.06f) << "The second blast strikes half a second after the first";
    // Rules out that the player died on the platform it had left.
    EXPECT_EQ(LocalPlayer().ActualTeleportPlatform(), &BlastPlatform(1));
}

TEST_F(DragonsOnMapTest, OneWhoLeavesInTimeIsSparedAndTheDragonBurnsTheGateFromAboveAndFliesOff) {
    Begin();
    StandOn(BlastPlatform(0));
    SceneObject& dragon = SendDragon(UndeadDragon_Tier2);
    ASSERT_TRUE(StepUntil([&] { return IsBurning(dragon); }, 60));
    // Anywhere off the zone's platforms.
    TeleportCollider* refuge = nullptr;
    for (const Ref<TeleportCollider>& platform : Scenes::FindAll<TeleportCollider>()) {
        // The loop does not stop at a match, so the last fitting platform found becomes the
        // refuge.
        if (platform.Get() != &BlastPlatform(0) && platform.Get() != &BlastPlatform(1)) {
            refuge = platform.Get();
        }
    }
    ASSERT_NE(refuge, nullptr);
    // A tenth of a second into the fire is still short of the 0.3 at which the first blast
    // strikes.
    Step(0.1f);
    TeleportTo(*refuge);
    // Longer than the 1.5 seconds of fire, so a late strike would have shown as a death.
    Step(2);
    EXPECT_FALSE(LocalPlayer().IsPlayerDead());

    // Read between the two attacks and used as the base for the checks below, so the castle's
    // starting figure does not matter.
    const int allowance = Gate().EnemiesThatCanEnter();
    ASSERT_TRUE(StepUntil([&] { return dragon.Get<DragonAttackControler>()->AttackedCastleLocally(); }, 30));
    // With no other client in the match, the synchronized flag is expected in the same step as the
    // local one.
    EXPECT_TRUE(dragon.Get<DragonAttackControler>()->AttackedCastleSynchronized());
    EXPECT_TRUE(IsBurning(dragon));
    // The attack is flagged when it begins, but the allowance falls only when the fire strikes, so
    // the fall gets a wait of its own.
    ASSERT_TRUE(StepUntil([&] { return Gate().EnemiesThatCanEnter() < allowance; }, 1));
    EXPECT_EQ(Gate().EnemiesThatCanEnter(), allowance - DragonAttackControler::castleDamage);
    ASSERT_TRUE(StepUntil([&] { return !dragon.IsActive(); }, 60)) << "It leaves by its route's end";
    // Repeated once the dragon has gone: a second strike, or a dragon counted as an enemy who got
    // in, would have lowered the figure further.
    EXPECT_EQ(Gate().EnemiesThatCanEnter(), allowance - DragonAttackControler::castleDamage)
        << "Its way never crosses the threshold";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DragonsOnMapTest, APlatformZoneEnteredBeforeTheGateBurnsTakesOverAndTheGateLosesNothing) {
    Begin();
    StandOn(BlastPlatform(0));
    // Held and carried from zone to zone within the half second before the gate's fire strikes: a dragon that reaches
    // the platforms any later has already cost the gate its share.
    SceneObject& dragon = SendDragon();
    // Without this the dragon would fly off from the places it is put in as the game steps.
    dragon.Get<EnemyMovementController>()->SetCanMove(false);
    const int allowance = Gate().EnemiesThatCanEnter();
    dragon.SetPosition(Scenes::FindAll<DragonCastleAttackCollider>().at(0)->Object().Position());
    ASSERT_TRUE(StepUntil([&] { return dragon.Get<DragonAttackControler>()->AttackedCastleLocally(); }, 1));
    dragon.SetPosition(FireZone().Object().Position());
    // The death proves that the platforms' attack took over. Without it, an unchanged allowance
    // could also mean that no fire had struck at all.
    ASSERT_TRUE(StepUntil([] { return LocalPlayer().IsPlayerDead(); }, 1));
    // Longer than the gate's half second and the 1.5 of the platforms' fire, so whatever was still
    // pending would have happened by now.
    Step(2);
    EXPECT_EQ(Gate().EnemiesThatCanEnter(), allowance) << "The gate's fire was put out before it struck";
    EXPECT_FALSE(IsBurning(dragon));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DragonsOnMapTest, OnTheMobileTierADragonBurnsAndDiesWithTheFireAndFigureOfItsTier) {
    // GameQuality is static and outlives the test. The destructor puts it back on every way out,
    // including the early return of a failed ASSERT.
    struct BackToPC {
        ~BackToPC() { GameInfoCore::GameQuality = Quality::PC; }
    } backToPC;
    Launch({"--build", "mobile"});
    Begin();
    ASSERT_EQ(GameInfoCore::GameQuality, Quality::Mobile);
    StandOn(BlastPlatform(0));
    SceneObject& dragon = SendDragon();
    // Refers to the references held by this very dragon, so the comparisons below ask for the same
    // particle systems and the same animator, not merely similar ones.
    const DragonReferences& mobile = dragon.Get<DragonReferenceSetter>()->dragonReferencesMobile;
    EXPECT_EQ(dragon.Get<DragonAttackControler>()->fireParticles, mobile.breathParticles);
    EXPECT_EQ(dragon.Get<DragonAnimatorController>()->Animator(), mobile.animator);

    ASSERT_TRUE(StepUntil([&] { return IsBurning(dragon); }, 60));
    EXPECT_TRUE(StepUntil([] { return LocalPlayer().IsPlayerDead(); }, 1)) << "Its fire burns on this tier too";
    EXPECT_TRUE(StepUntil([&] { return !IsBurning(dragon); }, 2));
    // Called directly, past hits and health, and only after the fire is out, so that the attack
    // and the death do not overlap.
    dragon.Get<EnemyGetKilledController>()->GetKilled({.KillType = KillType::Simple});
    EXPECT_TRUE(dragon.Get<DragonAnimatorController>()->DeadAnimPlayed());
    EXPECT_TRUE(mobile.animator->IsEnabled());
    Step(0.5f);
    EXPECT_EQ(Logged("A dragon is dying"), 1);
    EXPECT_TRUE(Errors().empty());
}

// The distance to the death point tells the two cases apart. Within four seconds of the kill it
// must shrink by more than 10 for the early dragon and grow by more than 10 for the late one.
TEST_F(DragonsOnMapTest, ADragonKilledBeforeTheGateTurnsForTheDeathPointAndOneKilledAfterFliesOn) {
    Begin();
    const Ref<RoutePoint> deathPoint = Scenes::FindAll<DragonSpawnPoint>().at(0)->dragonDeathPoint;
    ASSERT_TRUE(deathPoint);
    ASSERT_EQ(deathPoint->pointType, RoutePointType::DeathPoint);

    SceneObject& early = SendDragon();
    Step(3);
    // With one point left, the arrow's 30 kills whatever health the dragon started with.
    early.Get<HealthStateController>()->SetCurrentHealthPoints(1);
    ArrowHitInfo arrow;
    arrow.KillType = KillType::Arrow;
    arrow.Damage = 30;
    arrow.Hitter = Network::LocalPlayer();
    // Goes through the hit controller, unlike the late dragon's kill, so the way from damage to
    // death and to the credit for Hitter is covered too.
    early.Get<EnemyGetHitController>()->GetHit(arrow);
    EXPECT_TRUE(early.Get<DragonAnimatorController>()->DeadAnimPlayed());
    EXPECT_EQ(early.Get<EnemyGetKilledController>()->KillerActorNumber, Network::LocalPlayer()->ActorNumber());
    // The dead dragon still flies and may pass an attack zone, so its attack has to be switched
    // off.
    EXPECT_FALSE(early.Get<DragonAttackControler>()->canAttack);
    EXPECT_TRUE(early.Get<DragonAudio>()->deathSource->IsPlaying());
    const float before = Distance(early.Position(), deathPoint->Object().Position());
    Step(4);
    EXPECT_LT(Distance(early.Position(), deathPoint->Object().Position()), before - 10) << "It turns for the point";
    EXPECT_TRUE(early.IsActive()) << "and is not cleared away where it died";
    // Taken away so that it plays no part in the second flight.
    Network::Destroy(early);

    SceneObject& late = SendDragon(BlackDragon);
    // The attack on the castle divides the two cases: a kill before it diverts the dragon, a kill
    // after it does not.
    ASSERT_TRUE(StepUntil([&] { return late.Get<DragonAttackControler>()->AttackedCastleLocally(); }, 90));
    late.Get<EnemyGetKilledController>()->GetKilled({.KillType = KillType::Simple});
    const float atDeath = Distance(late.Position(), deathPoint->Object().Position());
    Step(4);
    EXPECT_GT(Distance(late.Position(), deathPoint->Object().Position()), atDeath + 10)
        << "It keeps its way over the keep";
    EXPECT_EQ(Logged("A dragon is dying"), 2);
    EXPECT_TRUE(Errors().empty());
}

/// Two players in their own processes, with the real server: this one is the master, and the guest, whose top slot
/// holds the fire arrow, does the fighting.
class DragonsTogetherTest : public DragonsOnMapTest {
protected:
    // Must run before PutUp, ChestForGuest or any other use of guest.
    void Meet(Party& party) {
        HostWithFireArcher(*this, party, "HumanCastle", "13", guest);
        ASSERT_NE(guest, nullptr);
    }

    /// Held in the air within a long shot of the players, by the way that spares their platform, once the guest
    /// has it there too.
    SceneObject& PutUp(Party& party, float health) {
        const Vector3 players = LocalPlayer().Object().Position();
        const std::vector<Ref<DragonAttackCollider>> zones = Scenes::FindAll<DragonAttackCollider>();
        // Only the local player's platform is asked about. The first zone that spares it decides
        // which entrance the dragon takes.
        const auto burnsPlayers = [](const Ref<DragonAttackCollider>& zone) {
            return DragonAttackControler::CheckIfPlayerOnAnyAttackColliderTargets(LocalPlayer(), *zone);
        };
        const auto spare = std::ranges::find_if_not(zones, burnsPlayers);
        EXPECT_NE(spare, zones.end());
        SceneObject& dragon = SendDragon(Dragon, (*spare)->Object().Position());
        // The network id names the dragon in both processes, whereas a reference means something
        // in this one only.
        const int view = dragon.Get<NetworkView>()->Id();
        EXPECT_TRUE(party.StepUntil([&] { return Distance(dragon.Position(), players) < 60; }, 60));
        dragon.Get<EnemyMovementController>()->SetCanMove(false);
        dragon.Get<HealthStateController>()->SetCurrentHealthPoints(health);
        // Waits for exactly one dragon on the guest's side, with the same id and within 3 of this
        // one, which leaves room for a copy that lags a little.
        EXPECT_TRUE(party.StepUntil([&] {
            const std::vector<FoundObject> seen = guest->Find("DragonAttackControler");
            return seen.size() == 1 && seen[0].viewId == view && Distance(seen[0].position, dragon.Position()) < 3;
        }));
        // Gives the guest's copy time to come to rest before anyone aims at it.
        party.Step(1);
        return dragon;
    }

    // Asks the guest anew on each call, because it has to aim at its own copy, which may lie a
    // little off the master's. It throws if the guest sees no dragon.
    Vector3 ChestForGuest() const { return guest->Find("DragonAttackControler").at(0).position; }

    DriverProcess* guest = nullptr;
};

TEST_F(DragonsTogetherTest, TheGuestWoundsADragonWithAnArrowAndKillsItWithASpellAndBothSeeItDie) {
    Party party;
    Meet(party);
    // Far more health than one arrow takes, so the first shot can only wound.
    SceneObject& dragon = PutUp(party, 1000);
    HealthStateController& health = *dragon.Get<HealthStateController>();
    guest->Shoot(ChestForGuest());
    ASSERT_TRUE(party.StepUntil([&] { return health.CurrentHealthPoints() < 1000; }, 5));
    EXPECT_FALSE(dragon.Get<DragonAnimatorController>()->DeadAnimPlayed());

    health.SetCurrentHealthPoints(10);
    party.Step(1);
    guest->Shoot(ChestForGuest(), "Top");
    ASSERT_TRUE(party.StepUntil([&] { return !health.IsAlive(); }, 5));
    // The guest is actor 2. The health is counted here on the master, yet the kill goes to the one
    // who shot.
    EXPECT_EQ(dragon.Get<EnemyGetKilledController>()->KillerActorNumber, 2);
    EXPECT_TRUE(party.StepUntil([&] { return guest->Logged("A dragon is dying") == 1; }, 5)) << "The guest sees it";
    EXPECT_EQ(Logged("A dragon is dying"), 1);

    // Both see it turn for the death point as it is let go.
    const Vector3 deathPoint = Scenes::FindAll<DragonSpawnPoint>().at(0)->dragonDeathPoint->Object().Position();
    // PutUp had stopped the dragon, so even dead it hangs in place until it is released, and only
    // then can its turn be measured.
    dragon.Get<EnemyMovementController>()->SetCanMove(true);
    const float before = Distance(ChestForGuest(), deathPoint);
    party.Step(4);
    EXPECT_LT(Distance(ChestForGuest(), deathPoint), before - 10);
    EXPECT_LT(Distance(ChestForGuest(), dragon.Position()), 5);
    Network::Destroy(dragon);
    EXPECT_TRUE(party.StepUntil([&] { return guest->Find("DragonAttackControler").empty(); }, 10));
    EXPECT_TRUE(guest->Errors().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DragonsTogetherTest, ALatecomerSeesADragonInFlightWhereTheMasterHasIt) {
    Party party;
    Meet(party);
    const std::vector<Ref<DragonAttackCollider>> zones = Scenes::FindAll<DragonAttackCollider>();
    ASSERT_FALSE(zones.empty());
    SceneObject& dragon = SendDragon(Dragon, zones.front()->Object().Position());
    const int view = dragon.Get<NetworkView>()->Id();
    // By now the dragon has left its entrance, so a copy that simply started there would be in the
    // wrong place.
    party.Step(3);

    // The map and the group must be those that Meet uses, or the latecomer would not land in this
    // match.
    DriverProcess& latecomer = party.Add("Latecomer", {"--launch", "DirectLaunch:HumanCastle", "--group", "13"});
    party.pace = 0.3f;
    // Both sides have to agree: the latecomer reports that it plays, and this master counts three
    // players.
    ASSERT_TRUE(party.StepUntil(
        [&] { return latecomer.Logged("state: Playing") > 0 && PlayersManager::Instance()->players.size() == 3; }, 60));
    party.pace = 0.1f;
    // The join may take long, and a dragon that had left or died meanwhile would leave nothing to
    // compare.
    ASSERT_TRUE(dragon.IsActive() && dragon.Get<HealthStateController>()->IsAlive());
    // Once it has the master's word, it sees the dragon fly on beside the master's, slice after slice.
    const auto seenNear = [&] {
        const std::vector<FoundObject> seen = latecomer.Find("DragonAttackControler");
        return seen.size() == 1 && seen[0].viewId == view && Distance(seen[0].position, dragon.Position()) < 3;
    };
    ASSERT_TRUE(party.StepUntil(seenNear, 10));
    const Vector3 from = dragon.Position();
    // After each half second the copy has up to 2 more to be within 3 again, so a short lag passes
    // and a lasting drift fails.
    for (int slice = 0; slice < 10; ++slice) {
        party.Step(0.5f);
        EXPECT_TRUE(party.StepUntil(seenNear, 2)) << slice;
    }
    // A dragon standing still would also pass the comparisons above, so its movement is checked
    // separately.
    EXPECT_GT(Distance(dragon.Position(), from), 5) << "It was in flight";
    EXPECT_TRUE(latecomer.Errors().empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(DragonsTogetherTest, AMasterWhoQuitsWhileADragonBurnsLeavesTheGuestAMatchWithTheDragonFlyingOn) {
    Party party;
    Meet(party);
    SceneObject& dragon = SendDragon();
    // Taken before the quit; after it the test asks the guest alone and no longer touches dragon.
    const int view = dragon.Get<NetworkView>()->Id();
    ASSERT_TRUE(party.StepUntil([&] { return IsBurning(dragon); }, 60));

    Press("menu");
    Click("Quit");
    Click("Yes");
    // The guest must hold the master's role before the dragon's further flight is judged.
    ASSERT_TRUE(party.StepUntil([&] { return guest->Do("room")["isMaster"] == true; }, 20));
    // Gives a position only for a single dragon with the old id. One that has vanished, or a new
    // one in its place, gives nullopt.
    const auto dragonForGuest = [&]() -> std::optional<Vector3> {
        const std::vector<FoundObject> seen = guest->Find("DragonAttackControler");
        if (seen.size() == 1 && seen[0].viewId == view) {
            return seen[0].position;
        }
        return std::nullopt;
    };
    const std::optional<Vector3> before = dragonForGuest();
    ASSERT_TRUE(before) << "The dragon stays";
    party.Step(4);
    const std::optional<Vector3> after = dragonForGuest();
    ASSERT_TRUE(after);
    EXPECT_GT(Distance(*before, *after), 2) << "and flies on under the new master";
    party.Step(10);
    EXPECT_EQ(guest->Logged("state: Over"), 0) << "The match goes on";
    EXPECT_TRUE(guest->Errors().empty());
}

TEST_F(DragonsTogetherTest, WhatTheGuestForgesOfTheMastersWordOrOfABadHitChangesNothing) {
    Party party;
    Meet(party);
    SceneObject& dragon = PutUp(party, 200);
    const std::string view = std::to_string(dragon.Get<NetworkView>()->Id());
    // Addressed to All, so the forged death also reaches the guest's own process and must be
    // refused there too.
    guest->Do("call " + view + " RpcAnimateDragonDeath All");
    // The 2 is the guest's true number, so only the damage is bad: a negative one would heal, and
    // 1e39 is beyond the largest float, about 3.4e38.
    for (const std::string damage : {"-30.0", "1e39"}) {
        guest->Do("call " + view + " RPCGetHitDragon Master '[" + damage + ", 2]'");
    }
    // Lets the calls arrive; otherwise the checks below could pass merely because nothing had come
    // yet.
    party.Step(1);
    EXPECT_FALSE(dragon.Get<DragonAnimatorController>()->DeadAnimPlayed());
    EXPECT_TRUE(dragon.Get<DragonAttackControler>()->canAttack);
    EXPECT_EQ(guest->Logged("A dragon is dying"), 0) << "Not even on the forger's own screen";
    EXPECT_EQ(dragon.Get<HealthStateController>()->CurrentHealthPoints(), 200);

    // A deadly blow in the master's name kills, but earns nobody the kill.
    guest->Do("call " + view + " RPCGetHitDragon Master '[500.0, 1]'");
    ASSERT_TRUE(party.StepUntil([&] { return dragon.Get<DragonAnimatorController>()->DeadAnimPlayed(); }, 3));
    EXPECT_EQ(dragon.Get<EnemyGetKilledController>()->KillerActorNumber, 0);
}

} // namespace
} // namespace Halvesk
