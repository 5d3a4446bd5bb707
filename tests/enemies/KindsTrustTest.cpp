/*
 * Lets a second member of the room send remote calls to this client, the master, and checks which
 * of them take effect. The fixture enters the room, connects the other player and settles before a
 * test begins. Each call is followed by Settle before the state is read, so that an unchanged
 * value means a refusal and not a message still under way.
 */
#include "enemies/Battlefield.h"
#include "enemies/sorcery/GrowingBall.h"
#include "enemies/sorcery/SimpleThrowingController.h"
#include "platform/network/Network.h"

#include <limits>

namespace Halvesk {
namespace {

using enum EnemyPoolType;

/// This client is the master, with another player in the room who speaks the protocol himself.
class KindsTrustTest : public Battlefield {
protected:
    KindsTrustTest() : Battlefield(Room::EnteredLater) {
        EnterOnline();
        other.emplace(OtherPlayer());
        Settle();
    }

    // Empty until the constructor's body fills it, because the room has to be entered first.
    std::optional<WireClient> other;
};

TEST_F(KindsTrustTest, AHitOfNegativeOrNonFiniteDamageWoundsNoneOfThem) {
    for (const EnemyPoolType type : {SkeletonSorcerer_Regular, OrcKamikaze}) {
        SCOPED_TRACE(static_cast<int>(type));
        SceneObject& enemy = SendEnemy(type);
        const int view = enemy.Get<NetworkView>()->Id();
        const float health = Health(enemy);
        // NaN compares false with everything, so a check for damage below zero alone would let it
        // through, as it would positive infinity.
        for (const float damage :
             {-30.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
            CallFrom(*other, view, "RPCGetHitArrow", damage, Network::FindPlayer(2), Vector3{});
        }
        Settle();
        EXPECT_EQ(Health(enemy), health);
        // The same sender and the same call with a plain 10 must cost exactly 10, which shows that
        // the refused hits failed for their damage and not for their route.
        CallFrom(*other, view, "RPCGetHitArrow", 10.0f, Network::FindPlayer(2), Vector3{});
        Settle();
        EXPECT_EQ(Health(enemy), health - 10) << "A fair hit still counts";
    }
}

TEST_F(KindsTrustTest, OnlyTheMasterGrowsASorcerersBallOrSaysWhereItBurst) {
    SceneObject& sorcerer = SendEnemy(SkeletonSorcerer_Regular);
    CallFrom(*other, sorcerer.Get<NetworkView>()->Id(), "StartGrowingBallRPC");
    Settle();
    EXPECT_FALSE(sorcerer.Get<GrowingBall>()->IsGrowing());

    SceneObject& ball = *Network::InstantiateRoomObject("SorcererBall", {0, 50, 0});
    ball.Get<SimpleThrowingController>()->SetThrowDirection(Axis::Forward);
    Settle();
    // The call names the origin as the place of the burst. A ball that obeyed would leave its
    // height of 50, while one that did not is still flying forward.
    CallFrom(*other, ball.Get<NetworkView>()->Id(), "RpcOnTriggerDetect", Vector3{});
    Settle();
    EXPECT_FALSE(ball.Get<SimpleThrowingController>()->HasHit());
    EXPECT_TRUE(ball.IsActive());
    EXPECT_EQ(ball.Position().y, 50);
    EXPECT_GT(ball.Position().z, 0);
}

} // namespace
} // namespace Halvesk
