#include "archery/arrow/ArrowFlyController.h"
#include "coop/siege/BalistaController.h"
#include "coop/siege/BalistaParts.h"
#include "coop/siege/CannonController.h"
#include "coop/siege/CannonShotController.h"
#include "platform/network/Network.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/teleport/TeleportCollider.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/PlayerActs.h"
#include "support/SceneTest.h"
#include "support/WaveParty.h"

#include <fmt/core.h>

namespace Halvesk {
namespace {

/// Robin hosts a running match on the castle from another process. Marian has joined it from this one.
class SiegeTogetherTest : public GameTest {
protected:
    void SetUp() override { JoinAsMarian(*this, party, robin); }

    static PlayerController& Robin() { return *PlayersManager::Instance()->otherPlayers.at(0).As<PlayerController>(); }
    static int RobinsActor() { return Robin().Owner()->ActorNumber(); }
    static BalistaController& Ballista() { return *Scenes::Find<BalistaController>(); }
    static CannonController& Cannon() { return *Scenes::Find<CannonController>(); }

    /// Robin's hand at a point of the world, as Marian's copy of the castle has it.
    void RobinReaches(const std::string& hand, const Vector3& point) {
        robin.Do(fmt::format("reach {} {} {} {}", hand, point.x, point.y, point.z));
    }

    /// Robin goes to the ballista's platform and takes its handles in both hands, the drawing hand first.
    void RobinGripsTheBallista() {
        int platform = 0;
        while (Distance(Flat(Platform(platform).Object().Position()), Flat(Ballista().Object().Position())) > 4) {
            ++platform;
        }
        ShootAtPlatform(robin, Platform(platform));
        ASSERT_TRUE(party.StepUntil([&] { return Robin().ActualTeleportPlatform() == &Platform(platform); }));
        StandStill(robin);
        party.Step(0.5f);
        const BalistaHandsController& hands = *Ballista().balistaHands;
        RobinReaches("right", hands.rightHandBalista->Position());
        party.Step(0.1f);
        SetInput(robin, "right.grip", 1);
        RobinReaches("left", hands.positionLeftHand->Position());
        party.Step(0.1f);
        SetInput(robin, "left.grip", 1);
        ASSERT_TRUE(party.StepUntil([] { return Ballista().BalistaUserId() == Robin().PlayerId(); }));
    }

    /// The bolts that this client has, by their view, where they are now.
    static std::map<int, Vector3> BoltsHere() {
        std::map<int, Vector3> bolts;
        for (const Ref<BalistaBoltRemover>& bolt : Scenes::FindAll<BalistaBoltRemover>()) {
            bolts[bolt->ViewId()] = bolt->Object().Position();
        }
        return bolts;
    }

    Party party;
    DriverProcess& robin = party.Add("Robin", {"--launch", "DirectLaunch:HumanCastle"});
};

} // namespace

TEST_F(SiegeTogetherTest, MarianSeesRobinsBoltsFuseAndBlastWhereHeDoesAndHerForgedCallsChangeNothing) {
    RobinGripsTheBallista();
    EXPECT_FALSE(Ballista().ShouldDisplayIcon()) << "she sees it taken";
    EXPECT_TRUE(Ballista().balistaHands->rightHandBalista->IsActive()) << "and his hands on it";

    // He swings it to his right and down at the ground before the wall, and so does her copy.
    const Vector3 rest = Ballista().shootController->boltAttachPoint->Right();
    const SceneObject& base = Ballista().Object();
    const Vector3 swing = -base.Right() * 0.6f + Axis::Up * 0.5f;
    RobinReaches("right", Ballista().balistaHands->rightHandBalista->Position() + swing);
    RobinReaches("left", Ballista().balistaHands->positionLeftHand->Position() + swing);
    party.Step(0.5f);
    const Vector3 aim = Ballista().shootController->boltAttachPoint->Right();
    EXPECT_GT(Angle(rest, aim), 10);

    Press("right.trigger");
    SetInput(robin, "right.trigger", 1);
    party.Step(0.1f);
    SetInput(robin, "right.trigger", 0);
    ASSERT_TRUE(party.StepUntil([] { return !BoltsHere().empty(); }));
    party.Step(2);
    const std::map<int, Vector3> bolts = BoltsHere();
    ASSERT_EQ(bolts.size(), 1u) << "her own press, on a ballista that is his, looses nothing";
    const auto& [boltView, landed] = *bolts.begin();
    const Json robinsBolts = robin.Do("find BalistaBoltRemover");
    ASSERT_EQ(robinsBolts["objects"].size(), 1u);
    const Json& robinsBolt = robinsBolts["objects"][0];
    EXPECT_EQ(robinsBolt["viewId"], boltView);
    const Vector3 robinSees{robinsBolt["position"][0], robinsBolt["position"][1], robinsBolt["position"][2]};
    EXPECT_LT(Distance(landed, robinSees), 0.5f) << "his bolt lies where he sees it";
    EXPECT_GT(Distance(landed, base.Position()), 8) << "and it has flown";

    // She looses his bolt once more, and plays the ballista's twang as if she were its user.
    Do(fmt::format(
        R"(call {} ReleaseBolt All '[{}, {{"vector":[{},{},{}]}}, {{"vector":[0,0,0]}}, {{"vector":[1,1,1]}}, {{"vector":[0,50,0]}}]')",
        Ballista().shootController->ViewId(), boltView, landed.x, landed.y + 3, landed.z));
    party.Step(1);
    // His game hears whatever reaches it while he listens.
    Do(fmt::format("call {} PlayBalistaSound All [0]", Ballista().balistaSoundController->ViewId()));
    Step(0.05f);
    const TemporaryFolder recording;
    const Json heard = robin.Do(fmt::format("listen {} 1", (recording.Path() / "heard.wav").string()));
    for (const auto& [clip, gain] : heard["gains"].items()) {
        EXPECT_EQ(clip.find("BallistaTwang"), std::string::npos) << "he hears a twang that she sent";
    }
    EXPECT_LT(Distance(BoltsHere().at(boltView), landed), 0.01f);
    const Json afterwards = robin.Do("find BalistaBoltRemover");
    const Json& his = afterwards["objects"][0];
    EXPECT_LT(Distance(Vector3{his["position"][0], his["position"][1], his["position"][2]}, robinSees), 0.01f);

    // The cannon: he lights it, and she sees the fuse burn and the shot, whose blast is his to deal.
    robin.Do(fmt::format("call {} RpcSetFire All [{}]", Cannon().ViewId(), RobinsActor()));
    ASSERT_TRUE(party.StepUntil([] { return Cannon().IsFusing(); }, 2));
    EXPECT_EQ(Cannon().ShooterID(), RobinsActor());
    ASSERT_TRUE(party.StepUntil([] { return Cannon().cannonShot->Object().IsActive(); }, 3));
    EXPECT_EQ(Cannon().cannonShot->HitRecord().Hitter, Robin().Owner()) << "the blast hits from his client alone";
    ASSERT_TRUE(party.StepUntil([] { return !Cannon().IsShot(); }, 4));

    // She names him as the one who lit it, so that his client would deal a blast that he never fired.
    Do(fmt::format("call {} RpcSetFire All [{}]", Cannon().ViewId(), RobinsActor()));
    party.Step(1);
    EXPECT_FALSE(Cannon().IsShot());
}

TEST_F(SiegeTogetherTest, TheBallistaIsFreedWhenItsUserLeaves) {
    RobinGripsTheBallista();
    robin.Kill();
    party.pace = 1;
    EXPECT_TRUE(party.StepUntil(
        [] { return Network::IsMaster() && Ballista().BalistaUserId() == BalistaController::NoUser; }, 30));
    EXPECT_TRUE(Ballista().ShouldDisplayIcon());
    EXPECT_FALSE(Ballista().balistaHands->rightHandBalista->IsActive());
    EXPECT_TRUE(Ballista().View()->IsMine());
}

} // namespace Halvesk
