/*
 * Plays single-player matches by text commands and checks how catapults fire, either by their
 * lever or by a horn blown into a microphone. The fixture starts a match, brings the player to the
 * platform beside the horn and waits until the catapults are loaded. The tests then grab, pull and
 * blow, and compare the state of the game with the calls that the client has sent. Those calls are
 * kept in a tally that each reading empties, so an expectation on them covers the stretch since
 * the reading before it.
 */
#include "archery/hits/EnemyGetHitController.h"
#include "archery/hits/EnemyGetKilledController.h"
#include "coop/gate/HordeController.h"
#include "coop/siege/CatapultController.h"
#include "coop/siege/CatapultRock.h"
#include "coop/siege/WarHorn.h"
#include "coop/waves/WavesController.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "player/PlayerController.h"
#include "player/items/PickableInteracter.h"
#include "player/items/PickableItemHandleController.h"
#include "player/teleport/TeleportCollider.h"
#include "support/GameTest.h"
#include "support/PlayerActs.h"
#include "ui/localization/LocalizedStringsQF.h"

#include <map>

namespace Halvesk {
namespace {

/// A single player's match on a wave map, from the platform of its catapults.
class CatapultBattery : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// The microphone hears that before the match begins: a level, a WAV file or none.
    void StartAtTheCatapults(const std::string& map, const std::string& microphone = "none") {
        Do("microphone " + microphone);
        StartMatch(map);
        const TeleportCollider& battery = BatteryPlatform();
        ShootAtPlatform(*this, battery);
        ASSERT_TRUE(StepUntil([&] { return LocalPlayer().ActualTeleportPlatform() == &battery; }));
        StandStill(*this);
        ASSERT_TRUE(
            StepUntil([] { return std::ranges::all_of(Catapults(), &CatapultController::IsLoadedWithCatapultRock); }));
        // The answer is dropped on purpose: reading empties the tally, so calls sent while the
        // match was set up do not enter a test's first count.
        Do("sent");
    }

    static std::vector<Ref<CatapultController>> Catapults() { return Scenes::FindAll<CatapultController>(); }

    /// The platform on which the horn's rack stands, at the back of its floor.
    static TeleportCollider& BatteryPlatform() {
        const Vector3 rack = Flat(Scenes::Find<SalvaHandleController>()->Object().Position());
        // The search has no upper bound. It tries ids from 0 until a platform lies less than 4
        // units from the rack, so the map must have a horn and such a platform.
        for (int id = 0;; ++id) {
            if (Distance(Flat(Platform(id).Object().Position()), rack) < 4) {
                return Platform(id);
            }
        }
    }
    static SalvaHandleController& Horn() { return *Scenes::Find<SalvaHandleController>(); }

    // Moves the hand first and closes the grip 0.2 s later, so that the hand is already at the
    // point when it grabs. The grip stays closed until LetGo, which lets a test hold the horn
    // through many steps.
    void Grab(const Vector3& point) {
        Do(fmt::format("reach right {} {} {}", point.x, point.y, point.z));
        Step(0.2f);
        Do("input right.grip 1");
        Step(0.3f);
    }
    void LetGo() {
        Do("input right.grip 0");
        Step(0.2f);
    }
    // One whole pull takes 0.7 s of steps: 0.2 to reach, 0.3 with the grip closed and 0.2 after
    // letting go. The hand is free afterwards, so pulls can follow one another.
    void Pull(const CatapultController& catapult) {
        Grab(catapult.pickableInteracter->Object().Position());
        LetGo();
    }

    /// How many calls of each name this client has sent since the last count.
    std::map<std::string, int> Sent() {
        const Json answer = Do("sent");
        std::map<std::string, int> counts;
        for (const Json& message : answer["messages"]) {
            if (message["kind"] == "call") {
                ++counts[message["name"].get<std::string>()];
            }
        }
        return counts;
    }
    // A name that was not sent gives 0, because the map's index operator adds it with that value.
    // The counts of all other names are lost with the reading, so a test that needs two names from
    // one stretch must keep the whole map.
    int Sent(const std::string& name) { return Sent()[name]; }
};

// Pulls once, then looks at the catapult at chosen times after the shot. The pull is written out
// instead of using Pull, whose steps run on for 0.5 s after the grip closes and would pass the
// moments at 0.15 s and 0.22 s.
TEST_F(CatapultBattery, AShotThrowsAfterItsReleaseReloadsInFourSecondsAndIgnoresPullsMeanwhile) {
    StartAtTheCatapults("ElvenTown");
    CatapultController& catapult = *Catapults().front();
    // This reference is kept because the catapult holds another rock after the reload; the last
    // expectation compares the two.
    const Ref<SceneObject> rock = catapult.RockInCatapult();
    ASSERT_TRUE(rock);
    EXPECT_EQ(rock->Get<CatapultEnemyHitController>()->damage, 300);
    EXPECT_TRUE(catapult.ShouldDisplayIcon());

    const Vector3 lever = catapult.pickableInteracter->Object().Position();
    Do(fmt::format("reach right {} {} {}", lever.x, lever.y, lever.z));
    Step(0.2f);
    Do("input right.grip 1");
    ASSERT_TRUE(StepUntil([&] { return !catapult.IsLoadedWithCatapultRock(); }, 1));
    // Taken in the step where the catapult stops being loaded, which is the zero point for the
    // times in the table below.
    const float shot = Time::Now();
    EXPECT_EQ(rock->Get<NetworkView>()->OwnerActorNumber(), Network::LocalPlayer()->ActorNumber())
        << "the rock, and its hits, are the puller's";

    // From the shot: the rock leaves the arm after 0.18 s, the reload starts a second later and lasts three.
    struct Moment {
        float after;
        bool isThrown;
        bool isLoaded;
        bool pullsAgain;
    };
    // The rows stand on both sides of each change. The rock leaves at 0.18 s, between 0.15 and
    // 0.22, and the reload ends at about 0.18 + 1 + 3 = 4.18 s, between 4.1 and 4.25. They must
    // stay in rising order, since time is only waited for.
    for (const Moment& moment :
         {Moment{0.15f, false, false, false}, Moment{0.22f, true, false, false}, Moment{1.5f, true, false, true},
          Moment{4.1f, true, false, false}, Moment{4.25f, true, true, false}}) {
        ASSERT_TRUE(StepUntil([&] { return Time::Now() - shot >= moment.after; }));
        SCOPED_TRACE(moment.after);
        EXPECT_EQ(rock->Get<CatapultRockController>()->HasBeenThrown(), moment.isThrown);
        EXPECT_EQ(rock->IsWithin(catapult.Object()), !moment.isThrown);
        EXPECT_EQ(catapult.IsLoadedWithCatapultRock(), moment.isLoaded);
        EXPECT_EQ(catapult.pickableInteracter->IsInteractionEnabled(), moment.isLoaded);
        // The second try starts at 1.5 s and its steps take 0.9 s, so it ends at about 2.4 s,
        // inside the reload and well before the next row at 4.1 s.
        if (moment.pullsAgain) {
            // Neither the lever nor a call of one's own asks anything of a reloading catapult.
            LetGo();
            Pull(catapult);
            Do(fmt::format("call {} RpcRequestShot Master [{}]", catapult.ViewId(),
                           Network::LocalPlayer()->ActorNumber()));
        }
    }
    // The tally was last emptied before the first pull, so a count of 1 also shows that neither
    // the second pull nor the direct request led to a shot.
    EXPECT_EQ(Sent("RpcShoot"), 1);
    EXPECT_TRUE(catapult.RockInCatapult() && catapult.RockInCatapult() != rock);
}

TEST_P(CatapultBattery, ALeverThrowsAtTheRoadAndTheRockKillsOrcsForThePuller) {
    StartAtTheCatapults(GetParam());
    CatapultController& catapult = *Catapults().front();
    const Vector3 target = Horn().aimArea->Position();
    int rockKills = 0;
    const Referable listener;
    EnemyGetHitController::OnEnemyGotHitStatic.Add(
        &listener, [&](float, Ref<EnemyInfo> enemy, const HitInfoAbstract& hit, float) {
            // A hit counts when three things agree: it is a catapult rock's, its hitter is the
            // local player, and the enemy itself records that player's actor number as its killer.
            if (hit.KillType == KillType::CatapultRock && hit.Hitter == Network::LocalPlayer() &&
                enemy->Get<EnemyGetKilledController>()->KillerActorNumber == Network::LocalPlayer()->ActorNumber()) {
                ++rockKills;
            }
        });
    // Pull whenever the catapult is loaded and orcs walk where its rocks fall.
    const auto isOrcNearTheLandingPoint = [&] {
        return std::ranges::any_of(HordeController::Instance()->horde, [&](const Ref<EnemyInfo>& enemy) {
            return Distance(Flat(enemy->Object().Position()), Flat(target)) < 8;
        });
    };
    // Orcs walk on while a rock flies, so a single shot may miss. Up to twelve are tried and the
    // first kill ends the loop; each may wait 120 s for a loaded catapult with an orc within 8
    // units of the target.
    for (int shot = 0; shot < 12 && rockKills == 0; ++shot) {
        ASSERT_TRUE(StepUntil([&] { return catapult.IsLoadedWithCatapultRock() && isOrcNearTheLandingPoint(); }, 120));
        Pull(catapult);
        // Waits for a kill or for the next rock. The limit of 6 s leaves room for a reload of
        // about 4.2 s.
        EXPECT_TRUE(StepUntil([&] { return rockKills > 0 || catapult.IsLoadedWithCatapultRock(); }, 6));
    }
    EXPECT_GT(rockKills, 0);
}

TEST_P(CatapultBattery, TheHornAtTheMouthFiresEveryLoadedCatapultOnceAWaveWhenBlownInto) {
    // A quiet room, from which a blow stands out.
    StartAtTheCatapults(GetParam(), "0.002");
    SalvaHandleController& horn = Horn();
    EXPECT_TRUE(horn.ShouldDisplayIcon());
    Grab(horn.Object().Position());
    ASSERT_TRUE(StepUntil([&] { return horn.IsHeldHere(); }));
    Step(1);
    EXPECT_TRUE(Shows(LocalizedStringsQF::lbHeadText));
    EXPECT_TRUE(horn.aimArea->IsActive()) << "the holder sees where the volley will land";

    Do("microphone 0.3");
    Step(0.5f);
    // This reading also empties the tally, so the volley below is counted from here.
    EXPECT_EQ(Sent("RpcRequestShot"), 0) << "a blow away from the mouth does nothing";
    Do("raise right");
    ASSERT_TRUE(StepUntil([&] { return horn.IsInCorrectPosition(); }));
    // The burst has become the average by now: only a louder one stands out.
    Do("microphone 0.002");
    Step(1);
    EXPECT_TRUE(Shows(LocalizedStringsQF::lbBlowText));
    Do("microphone 0.3");
    Step(2);
    // Read once into a map, because two names are checked and a second reading would find the
    // tally empty.
    std::map<std::string, int> volley = Sent();
    EXPECT_EQ(volley["RpcShoot"], 2) << "every catapult linked to the horn";
    EXPECT_EQ(volley["RpcPlayHornSound"], 1);
    EXPECT_TRUE(horn.WasUsed());
    EXPECT_FALSE(horn.aimArea->IsActive());
    EXPECT_TRUE(Shows(LocalizedStringsQF::lbHornWasUsedText));
    Do("microphone 0.002");
    Step(1);
    Do("microphone 0.3");
    // Longer than a reload of about 4.2 s, so the catapults have had time to load again and the
    // silence comes from the used horn, not from empty catapults.
    Step(6);
    const std::map<std::string, int> again = Sent();
    EXPECT_FALSE(again.contains("RpcShoot") || again.contains("RpcPlayHornSound")) << "once a wave";

    // The next wave gives the holder the horn back.
    const Referable listener;
    bool hasNextWaveStarted = false;
    WavesController::OnNextWaveStarted.Add(&listener, [&] { hasNextWaveStarted = true; });
    ASSERT_TRUE(StepUntil(
        [&] {
            // Runs in every step of the wait, so enemies that appear later are removed too and the
            // wave ends without a fight. The loop walks a copy, so the horde may change while its
            // enemies are destroyed.
            for (const Ref<EnemyInfo>& enemy : std::vector(HordeController::Instance()->horde)) {
                Network::Destroy(enemy->Object());
            }
            return hasNextWaveStarted;
        },
        200));
    Step(1);
    // The grip has not been opened since the first grab and the hand is still raised, so the horn
    // needs no new grab before the next blow.
    EXPECT_FALSE(horn.WasUsed());
    Do("microphone 0.002");
    Step(1);
    Do("microphone 0.3");
    Step(2);
    EXPECT_EQ(Sent("RpcShoot"), 2);
}

TEST_F(CatapultBattery, WithoutAMicrophoneTheHolderIsToldSoAndTheUseInputBlowsTheHorn) {
    StartAtTheCatapults("HumanCastle", "none");
    SalvaHandleController& horn = Horn();
    Grab(horn.Object().Position());
    ASSERT_TRUE(StepUntil([&] { return horn.IsHeldHere(); }));
    Step(1);
    EXPECT_TRUE(Shows(LocalizedStringsQF::lbMicrophoneNotConnectedText));
    EXPECT_FALSE(horn.aimArea->IsActive());

    // Pressed before the horn is raised, to show that the use input depends on the position at the
    // mouth just as a blow does.
    Press("right.trigger");
    Step(1);
    EXPECT_EQ(Sent("RpcRequestShot"), 0) << "not before it is at the mouth";
    Do("raise right");
    ASSERT_TRUE(StepUntil([&] { return horn.IsInCorrectPosition(); }));
    Press("right.trigger");
    Step(2);
    EXPECT_EQ(Sent("RpcShoot"), 2);
    EXPECT_TRUE(horn.WasUsed());
}

// The two TEST_P tests run once for each of these six maps. The TEST_F tests on the same fixture
// run once, on the map they name, and must not call GetParam.
INSTANTIATE_TEST_SUITE_P(WaveMaps, CatapultBattery,
                         testing::Values("ElvenTown", "HumanCastle", "Castle", "TheLastStronghold", "WinterMountains",
                                         "DarkVillage"));

} // namespace
} // namespace Halvesk
