/*
 * Plays two clients against each other: Robin hosts from a process of his own, and Marian joins
 * from the test's process. Each test gives input to one or both, steps them, and then compares
 * what Marian's objects say with what Robin's process reports through Find, Do, Shows and Logged.
 * Calls on the party step both clients together, while a bare Step moves Marian alone, and the
 * race tests rely on that difference. State has to cross the network before the other side shows
 * it, so most checks wait in StepUntil or come after Settle.
 */
#include "archery/bow/ArcheryController.h"
#include "content/models/archery/ArrowModels.h"
#include "content/models/player/PlayerColors.h"
#include "content/templates/archery/ArcheryHands.h"
#include "content/templates/archery/ArrowTemplates.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/network/Network.h"
#include "platform/rendering/Camera.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/system/Application.h"
#include "player/PlayerController.h"
#include "player/PlayersManager.h"
#include "player/death/PlayerDeathControllerWave.h"
#include "player/gestures/GesturesController.h"
#include "player/hands/HandsDominanceSwitcher.h"
#include "player/items/HandPickUpSynchronizer.h"
#include "player/items/PickableInteracter.h"
#include "player/items/PickableItemHandleController.h"
#include "player/items/PickableItemsHandController.h"
#include "player/model/PlayerModelFadingController.h"
#include "player/rig/PlayerCameraController.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportController.h"
#include "support/GameTest.h"
#include "support/Party.h"
#include "support/PlayerActs.h"
#include "support/SceneTest.h"
#include "support/WaveParty.h"

namespace Halvesk {
namespace {

/// Speaks the items' and the teleports' calls without their manners.
class Impostor : public NetworkedComponent {
public:
    // The bodies stay empty because the last test uses these methods just to name a call and give
    // its argument types when sending.
    void RequestItem(int, int) {}
    void RpcSetTaken(int, int) {}
    void RpcSetControllerID(int, int, bool) {}
    void RequestPlatform(int, int) {}
    void Teleport(int) {}
    void EnablePlatform(int) {}

    // The strings are the names that go out, so they must match the game's own calls letter for
    // letter, even where the method here is called something else, as with RequestPlatform.
    static void DeclareCalls(RemoteCalls<Impostor>& calls) {
        calls.Add<&Impostor::RequestItem>("RequestItem", From::Anyone);
        calls.Add<&Impostor::RpcSetTaken>("RpcSetTaken", From::Anyone);
        calls.Add<&Impostor::RpcSetControllerID>("RpcSetControllerID", From::Anyone);
        calls.Add<&Impostor::RequestPlatform>("RPCHandleTeleportRequestByMaster", From::Anyone);
        calls.Add<&Impostor::Teleport>("RPCTeleportLocalPlayer", From::Anyone);
        calls.Add<&Impostor::EnablePlatform>("RPCEnableTeleportCollider", From::Anyone);
    }
};

/// Robin hosts a running match from another process. Marian has joined it from this one.
class TwoArchersTest : public GameTest {
protected:
    void SetUp() override { JoinAsMarian(*this, party, robin); }

    // Holds only while Robin is in the room: otherPlayers is empty once he has left, and at(0)
    // would then fail.
    static PlayerController& Robin() { return *PlayersManager::Instance()->otherPlayers.at(0).As<PlayerController>(); }

    static SceneObject& RightHandOf(PlayerController& player) { return HandsOf(player).itemsHandsController->Object(); }

    /// Where that client sees the players, in the order of their arrival.
    static std::vector<Vector3> Standing(Client& client) {
        // Sorting by view id makes index 0 Robin and index 1 Marian in both clients, whatever
        // order Find gives. With fewer than two players found, at() throws and the test fails.
        std::vector<FoundObject> players = client.Find("PlayerController");
        std::ranges::sort(players, {}, &FoundObject::viewId);
        return {players.at(0).position, players.at(1).position};
    }

    static Vector3 TorchSeenBy(Client& client) {
        for (const FoundObject& item : client.Find("PickableItemHandleController")) {
            if (item.path.ends_with("/Torch")) {
                return item.position;
            }
        }
        // Throwing keeps a missing torch from passing for a position that two clients could agree
        // on.
        throw std::runtime_error("the match has no torch in its rack");
    }

    // The target is worked out against Platform(0), so this suits a player who stands there. The
    // short step lets the hand arrive before a grip is pressed.
    void ReachForTorch(Client& player) {
        Reach(player, "right", RackTorch().Object().Position(), Platform(0));
        party.Step(0.2f);
    }

    // True once Marian's process sees the torch in Robin's hand, so the grab has already crossed
    // the network.
    [[nodiscard]] bool RobinTakesTheTorch() {
        ReachForTorch(robin);
        SetInput(robin, "right.grip", 1);
        return party.StepUntil([] { return RackTorch().Object().IsWithin(RightHandOf(Robin())); });
    }

    /// Long enough for whatever was sent to have been answered.
    void Settle() { party.Step(1); }

    // Declared before robin, whose initializer calls party.Add.
    Party party;
    DriverProcess& robin = party.Add("Robin", {"--launch", "DirectLaunch:ElvenTown"});
};

} // namespace

TEST_F(TwoArchersTest, OneSeesTheOtherInHisColourGesturingTurningCarryingAndTeleporting) {
    const auto gestureOfRobin = [] { return HandsOf(Robin()).gesturesController->gestureHands.front()->GestureType(); };
    EXPECT_EQ(GloveMaterialOf(Robin()).color, SlotColors()[0].handMaterial->color);
    EXPECT_EQ(GloveMaterialOf(LocalPlayer()).color, SlotColors()[1].handMaterial->color);
    EXPECT_EQ(HandsOf(Robin()).CurrentHandsType(), HandsController::HandsType::Archery);
    EXPECT_TRUE(robin.Shows("Marian"));
    EXPECT_EQ(Robin().playerModelFadingController->Alpha(), 0) << "he stands in her face";
    EXPECT_EQ(Robin().Object().FindChild(DefaultBowLookName)->Get<MeshRenderer>()->Properties().opacity, 0);
    // Both start on the same platform, head in head. Moving hers 0.8 to the side is enough to
    // bring his faded model back.
    Do("pose head -0.8 1.7 0 0 0 0");
    party.Step(0.5f);
    EXPECT_EQ(Robin().playerModelFadingController->Alpha(), 1);

    SetInput(robin, "right.stickclick", 1);
    ASSERT_TRUE(party.StepUntil([&] { return gestureOfRobin() == Gesture::GestureType::Ok; }));
    // The stick click is still held here, so pointing has to win over the Ok sign. The bow hands
    // come back after both inputs are let go.
    SetInput(robin, "right.stick", 0, 1);
    ASSERT_TRUE(party.StepUntil([&] { return gestureOfRobin() == Gesture::GestureType::Point; }));
    EXPECT_EQ(Find("GestureHand").size(), 2u);
    EXPECT_FALSE(HandsOf(Robin()).archeryController->IsActive());
    SetInput(robin, "right.stickclick", 0);
    SetInput(robin, "right.stick", 0);
    ASSERT_TRUE(party.StepUntil([] { return HandsOf(Robin()).archeryController->IsActive(); }));

    ASSERT_TRUE(RobinTakesTheTorch());
    // While Robin holds the torch it must not be open to Marian's hand. Letting go returns it to
    // the rack and opens it again.
    EXPECT_TRUE(party.StepUntil([] { return !RackTorch().pickableInteracter->IsInteractionEnabled(); }));
    SetInput(robin, "right.grip", 0);
    EXPECT_TRUE(party.StepUntil(
        [] { return IsInRack(RackTorch()) && RackTorch().pickableInteracter->IsInteractionEnabled(); }));

    ShootAtPlatform(robin, Platform(1));
    ASSERT_TRUE(party.StepUntil(
        [] { return Robin().ActualTeleportPlatform() == &Platform(1) && Platform(0).IsPlatformEnabled(); }));
    EXPECT_THAT(Robin().PlayerRig()->Position(), IsNear(Platform(1).Object().Position()));
    EXPECT_FALSE(Platform(1).IsPlatformEnabled());

    // The shared platform is open again, but not to the arrows of her who still stands on it.
    ShootAtPlatform(*this, Platform(4));
    // Index 1 is Marian, so this waits until Robin's client has her on the new platform to within
    // a centimetre.
    EXPECT_TRUE(party.StepUntil([&] { return Distance(Standing(robin)[1], Platform(4).Object().Position()) < 0.01f; }));

    StandStill(*this);
    SettingsUtility::SetIsLeftHanded(true);
    SettingsUtility::SetIsSnapTurnEnabled(true);
    Press("menu");
    Press("menu");
    SetInput(*this, "left.stick", 1);
    Step(0.1f);
    SetInput(*this, "left.stick", 0);
    // Her bow is read afresh at each try and sought in Robin's process, where it must hang under a
    // left-handed path and within two centimetres of her hand.
    const auto seesHerBowWhereSheHoldsIt = [&] {
        const Vector3 held = HandsOf(LocalPlayer()).archeryController->bowHandController->Position();
        return std::ranges::any_of(robin.Find("BowController"), [&](const FoundObject& bow) {
            return bow.path.find("LeftHanded") != std::string::npos && Distance(bow.position, held) < 0.02f;
        });
    };
    // The stick was pushed for a tenth of a second and released, which must give one snap of 45
    // degrees and not a run of them.
    EXPECT_NEAR(Angle(LocalPlayer().HeadTransform()->Forward(), LocalPlayer().PlayerRig()->Forward()), 45, 0.1f);
    EXPECT_TRUE(party.StepUntil(seesHerBowWhereSheHoldsIt));

    Application::SetPaused(true);
    EXPECT_TRUE(party.StepUntil([&] { return robin.Do("room")["players"][1]["properties"]["Paused"] == true; }));
}

// Robin's head and right hand move 4 mm in every frame, so a frame in which Marian sees no
// movement is one that was not smoothed.
TEST_F(TwoArchersTest, HeadAndHandsGlideBetweenTheTicksOfTheirStream) {
    const SceneObject* parts[] = {Robin().HeadTransform(), &RightHandOf(Robin())};
    Vector3 last[] = {parts[0]->Position(), parts[1]->Position()};
    constexpr int frames = 135;
    constexpr float metresPerFrame = 0.004f;
    int moves[2] = {};
    for (int frame = 1; frame <= frames; ++frame) {
        robin.Do(fmt::format("pose head {} 1.7 0 0 0 0", frame * metresPerFrame));
        robin.Do(fmt::format("pose right 0.25 1.2 {} 0 0 0", 0.3f + frame * metresPerFrame));
        // The order matters: Robin moves and sends, both sync, and then Marian steps, so that her
        // frame can use what he has just sent.
        robin.Step(Driver::FrameTime);
        robin.Do("sync");
        Do("sync");
        Step(Driver::FrameTime);
        for (const int i : {0, 1}) {
            // exchange stores the new position and hands back the previous one, so each frame that
            // differs from the one before adds one to the count.
            moves[i] += std::exchange(last[i], parts[i]->Position()) != parts[i]->Position();
        }
    }
    // Jumping from tick to tick would move them in less than a quarter of the frames.
    EXPECT_THAT(moves, testing::Each(testing::Gt(frames * 6 / 10)));
}

TEST_F(TwoArchersTest, BothDieAsGhostsAndOnesRespawnLeavesTheOthersViewAlone) {
    // An enemy's arrow is judged on its victim's own client, whoever made it. Only the master makes them: Robin hands
    // the role on as he takes his headset off. The first arrow fills the pool.
    robin.Do("headset off");
    // Marian has to be master before she makes the arrows below.
    ASSERT_TRUE(party.StepUntil([] { return Network::IsMaster(); }));
    robin.Do("headset on");
    Do("pose head -0.8 1.7 0 0 0 0");
    party.Step(0.2f);
    Network::Destroy(Network::InstantiateRoomObject(EnemyArrowTemplate().Name()));
    // The arrow's origin is set back by the length to its tip, so the tip is inside Robin's head
    // from the start and no flight is needed.
    const Vector3 tipInHead = Robin().HeadTransform()->Position() - Axis::Right * ArrowTipX;
    const Ref<SceneObject> arrow = Network::InstantiateRoomObject(EnemyArrowTemplate().Name(), tipInHead);
    ASSERT_TRUE(party.StepUntil([] { return Robin().IsPlayerDead(); }));
    Network::Destroy(arrow);
    // Compared by address: his gloves must wear the shared ghost material itself, not one of a
    // like colour.
    EXPECT_EQ(&GloveMaterialOf(Robin()), GhostMaterial().get());
    EXPECT_TRUE(party.StepUntil([&] { return robin.Shows("You were killed by Orc Archer"); }));

    const ViewOverlay& redness = *PlayerCameraController::Instance()->CameraEye()->Get<ViewOverlay>();
    LocalPlayer().PlayerDeathController()->Die({.KillType = KillType::Axe});
    Step(0.5f);
    // Robin is respawned on Marian's copy of him while she is dead. The red overlay belongs to her
    // own camera and has to stay until she respawns herself.
    Robin().PlayerDeathController().As<PlayerDeathControllerWave>()->Respawn();
    EXPECT_TRUE(redness.IsEnabled());

    // The long limit leaves time for the game's own respawn, which has to reach both players.
    ASSERT_TRUE(
        party.StepUntil([&] { return robin.Logged("Player respawned") > 0 && !LocalPlayer().IsPlayerDead(); }, 200));
    EXPECT_TRUE(
        party.StepUntil([] { return !Robin().IsPlayerDead() && HandsOf(Robin()).archeryController->IsActive(); }));
    EXPECT_EQ(GloveMaterialOf(Robin()).color, SlotColors()[0].handMaterial->color);
    EXPECT_FALSE(redness.IsEnabled());

    // The role goes back, for the tests that follow.
    Network::SetMaster(Network::OtherPlayers().at(0));
    EXPECT_TRUE(party.StepUntil([&] { return robin.Do("room")["isMaster"] == true; }));
}

TEST_F(TwoArchersTest, ARaceForAPlatformLeavesExactlyOneOnIt) {
    // Marian asks while the master stands still, so neither knows of the other's wish.
    ShootAtPlatform(robin, Platform(1));
    ShootAtPlatform(*this, Platform(1));
    Step(0.5f);
    // Shows that Marian really asked. Had she not, one player on the platform would prove nothing
    // about a race.
    EXPECT_THAT(Do("sent").dump(), testing::HasSubstr("RPCHandleTeleportRequestByMaster"));
    Settle();

    const Vector3 prize = Platform(1).Object().Position();
    for (Client* client : std::initializer_list<Client*>{&robin, this}) {
        EXPECT_THAT(Standing(*client),
                    testing::UnorderedElementsAre(IsNear(prize), IsNear(Platform(0).Object().Position())));
    }
    // Either may win, but both clients must agree who did. If Robin stands in the same place in
    // both views, the check above settles Marian's place too.
    EXPECT_THAT(Standing(robin)[0], IsNear(Standing(*this)[0]));
    EXPECT_EQ(Platform(1).numberOfPlayersOnPlatform, 1);
}

TEST_F(TwoArchersTest, TheLoserOfARaceForTheTorchNeitherGetsItNorTakesItAway) {
    ReachForTorch(robin);
    ReachForTorch(*this);
    SetInput(robin, "right.grip", 1);
    SetInput(*this, "right.grip", 1);
    // Post does not wait for the answer as Do would, so Robin's step and Marian's frame run side
    // by side and neither grip has a head start.
    robin.Post("step 0.012");
    Step(Driver::FrameTime);
    robin.Await("step");
    EXPECT_THAT(Do("sent").dump(), testing::HasSubstr("RequestItem"));
    StandStill(robin);
    Settle();

    const bool hasMarianWon = HandsOf(LocalPlayer()).IsHoldingItem();
    EXPECT_NE(hasMarianWon, HandsOf(Robin()).IsHoldingItem());
    // The loser lets go, for instance Robin if Marian won, and the torch must stay with the
    // winner. The cast gives both branches the type Client.
    SetInput(hasMarianWon ? static_cast<Client&>(robin) : *this, "right.grip", 0);
    Settle();
    EXPECT_TRUE(RackTorch().Object().IsWithin(RightHandOf(hasMarianWon ? LocalPlayer() : Robin())));
    EXPECT_THAT(TorchSeenBy(robin), IsNear(TorchSeenBy(*this), 0.02f));
}

TEST_F(TwoArchersTest, WhatALeaverHeldIsFreeAgain) {
    ShootAtPlatform(robin, Platform(1));
    ASSERT_TRUE(party.StepUntil([] { return Robin().ActualTeleportPlatform() == &Platform(1); }));
    // Robin now stands on Platform(1), while Reach is given Platform(0). If the torch lies at
    // Platform(1) plus d, the target becomes Platform(0) plus d, the same reach from his rig.
    const Vector3 fromRig = RackTorch().Object().Position() - Platform(1).Object().Position();
    Reach(robin, "right", Platform(0).Object().Position() + fromRig, Platform(0));
    party.Step(0.2f);
    SetInput(robin, "right.grip", 1);
    ASSERT_TRUE(party.StepUntil(
        [] { return !IsInRack(RackTorch()) && !RackTorch().pickableInteracter->IsInteractionEnabled(); }));

    // Killed, he says no goodbye, so the platform and the torch are freed only after the server
    // notices. That takes real time, hence the pace of 1.
    robin.Kill();
    party.pace = 1;
    ASSERT_TRUE(party.StepUntil([] { return PlayersManager::Instance()->otherPlayers.empty(); }, 40));
    EXPECT_TRUE(Platform(1).IsPlatformEnabled());
    EXPECT_EQ(Platform(1).numberOfPlayersOnPlatform, 0);
    ReachForTorch(*this);
    SetInput(*this, "right.grip", 1);
    Step(0.1f);
    EXPECT_TRUE(RackTorch().Object().IsWithin(RightHandOf(LocalPlayer())));
}

TEST_F(TwoArchersTest, CallsThatNameOthersOrNothingAreIgnored) {
    constexpr int robinsActor = 1;
    constexpr int ownActor = 2;
    constexpr int nothing = 999;
    const int robinsHand = RightHandOf(Robin()).Get<NetworkView>()->Id();
    const int ownHand = RightHandOf(LocalPlayer()).Get<NetworkView>()->Id();
    const Vector3 rack = TorchSeenBy(robin);

    NetworkView& torch = *RackTorch().View();
    // In turn: Robin's actor and hand, sent by Marian; her actor with his hand; her actor with an
    // id that nothing has; and her actor with her player's view, which is no hand.
    for (const auto& [actor, hand] : {std::pair{robinsActor, robinsHand},
                                      {ownActor, robinsHand},
                                      {ownActor, nothing},
                                      {ownActor, LocalPlayer().ViewId()}}) {
        torch.Call<&Impostor::RequestItem>(To::Master, actor, hand);
        torch.Call<&Impostor::RpcSetControllerID>(To::Master, hand, actor, false);
    }
    // The hand and actor are truly hers, but she announces the torch as taken without having been
    // given it.
    torch.Call<&Impostor::RpcSetTaken>(To::Others, ownHand, ownActor);
    torch.Call<&Impostor::RpcSetControllerID>(To::Master, ownHand, ownActor, false);

    NetworkView& teleports = *TeleportController::Instance()->View();
    teleports.Call<&Impostor::RequestPlatform>(To::Master, 1, robinsActor);
    // One id below the range of platforms and one far beyond it. The checks after Settle also need
    // Robin's process to be still answering.
    for (const int id : {-1, nothing}) {
        teleports.Call<&Impostor::RequestPlatform>(To::Master, id, ownActor);
        teleports.Call<&Impostor::Teleport>(To::Master, id);
        teleports.Call<&Impostor::EnablePlatform>(To::Master, id);
    }
    RightHandOf(LocalPlayer()).Get<HandPickUpSynchronizer>()->PickedItemID = nothing;
    Settle();
    EXPECT_THAT(TorchSeenBy(robin), IsNear(rack));
    EXPECT_THAT(Standing(robin), testing::Each(IsNear(Platform(0).Object().Position())));
    EXPECT_TRUE(Platform(1).IsPlatformEnabled());

    // The same calls, honestly made, get through.
    torch.Call<&Impostor::RequestItem>(To::Master, ownActor, ownHand);
    teleports.Call<&Impostor::RequestPlatform>(To::Master, 1, ownActor);
    // Without this success the test would also pass if none of the calls ever arrived.
    EXPECT_TRUE(party.StepUntil(
        [] { return !IsInRack(RackTorch()) && LocalPlayer().ActualTeleportPlatform() == &Platform(1); }));
}

} // namespace Halvesk
