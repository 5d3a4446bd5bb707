#include "coop/escort/PayloadTeleportController.h"
#include "platform/network/NetworkRuntime.h"
#include "player/PlayerController.h"
#include "player/teleport/TeleportCollider.h"
#include "player/teleport/TeleportController.h"
#include "player/teleport/TeleportsManager.h"
#include "support/GameTest.h"
#include "support/MemoryServer.h"
#include "support/PlayerActs.h"
#include "support/WireClient.h"

namespace Halvesk {
namespace {

/// Comes first among the bases, because the game's connection must not outlive it.
struct WithMemoryServer {
    MemoryServer server;
};

/// This client hosts a match on a wave map, where the stage mover is added beside the platform controller; two other
/// players, who speak the protocol by hand, have joined.
class StagePlatformMovesTest : public WithMemoryServer, public GameTest {
protected:
    void SetUp() override {
        GoToMainMenu();
        NetworkRuntime::SetConnector([this](std::string_view) { return server.Open(); });
        for (const char* button : {"Multiplayer", "Connect_eu", "Create", "ElvenTown", "Create", "Create"}) {
            Click(button);
            Step(1);
        }
        Until("GameController state: Menu");
        for (std::optional<WireClient>* guest : {&robin, &forger}) {
            guest->emplace(server.Open(), Network::Settings().applicationVersion, "eu");
            (*guest)->Join(Network::CurrentRoom()->Name());
        }
        Step(0.5f);
        mover = TeleportController::Instance()->Object().Add<PayloadTeleportController>();
    }

    /// An open platform for one player, other than the one the player stands on.
    static TeleportCollider& AnotherPlatform() {
        for (const Ref<TeleportCollider>& platform : TeleportsManager::Instance()->teleportColliders) {
            if (platform->isRestrictedToOnePlayer && platform->IsPlatformEnabled() &&
                platform != LocalPlayer().ActualTeleportPlatform()) {
                return *platform;
            }
        }
        throw std::logic_error("the map has no other open platform");
    }

    /// How many requests for a platform of the player's own have reached Robin since the last time.
    int RequestsToRobin() {
        return static_cast<int>(std::ranges::count(
            robin->Take<Wire::Call>(), Wire::NameHash("RPCHandleTeleportRequestByMaster"), &Wire::Call::nameHash));
    }

    std::optional<WireClient> robin;
    std::optional<WireClient> forger;
    Ref<PayloadTeleportController> mover;
};

TEST_F(StagePlatformMovesTest, APlatformSwitchedOffWhileItWaitsForItsPlayerToBeGoneStaysOff) {
    TeleportCollider& left = AnotherPlatform();
    mover->MovePlayers({left});
    Step(0.2f);
    ASSERT_EQ(LocalPlayer().ActualTeleportPlatform(), &left);
    left.isEnabledOnPlayerLeft = true;
    TeleportCollider& next = AnotherPlatform();
    mover->MovePlayers({next});
    Step(0.2f);
    ASSERT_EQ(LocalPlayer().ActualTeleportPlatform(), &next);
    ASSERT_TRUE(left.IsWaitingToBeEnabled);

    // Its stage is left behind before it comes back.
    left.isEnabledOnPlayerLeft = false;
    left.SetPlatformEnabled(false);
    Step(left.secondsAfterPlayerLeftToEnable + 1);
    EXPECT_FALSE(left.IsPlatformEnabled());
    EXPECT_FALSE(left.IsWaitingToBeEnabled);

    // One that is still meant to come back does.
    left.isEnabledOnPlayerLeft = true;
    left.SetPlatformEnabled(true);
    mover->MovePlayers({left});
    Step(0.2f);
    ASSERT_EQ(LocalPlayer().ActualTeleportPlatform(), &left);
    mover->MovePlayers({AnotherPlatform()});
    Step(left.secondsAfterPlayerLeftToEnable + 1);
    EXPECT_TRUE(left.IsPlatformEnabled());
}

TEST_F(StagePlatformMovesTest, OnlyTheMasterMovesThePlayerAndOnlyToAPlatformThatExists) {
    // As master this client sends its own player over.
    TeleportCollider& first = AnotherPlatform();
    mover->MovePlayers({first});
    Step(0.2f);
    ASSERT_EQ(LocalPlayer().ActualTeleportPlatform(), &first);
    EXPECT_FALSE(mover->IsWaitingForMove());

    ASSERT_TRUE(Network::SetMaster(Network::FindPlayer(2)));
    Step(0.5f);
    TeleportCollider& second = AnotherPlatform();
    mover->MovePlayers({second});
    EXPECT_TRUE(mover->IsWaitingForMove()) << "a client that is not master waits for the master's word";
    RequestsToRobin();
    CallFrom(*forger, mover->ViewId(), "RPCMovePlayer", second.Id());
    for (const int nowhere : {-1, 9999}) {
        CallFrom(*robin, mover->ViewId(), "RPCMovePlayer", nowhere);
    }
    Step(0.5f);
    EXPECT_EQ(RequestsToRobin(), 0);
    EXPECT_TRUE(mover->IsWaitingForMove());

    // The master's word makes the player ask for the platform, which is his once the master grants it.
    CallFrom(*robin, mover->ViewId(), "RPCMovePlayer", second.Id());
    Step(0.5f);
    EXPECT_FALSE(mover->IsWaitingForMove());
    EXPECT_EQ(RequestsToRobin(), 1);
    EXPECT_EQ(LocalPlayer().ActualTeleportPlatform(), &first);
    CallFrom(*robin, TeleportController::Instance()->ViewId(), "RPCTeleportLocalPlayer", second.Id());
    Step(0.5f);
    EXPECT_EQ(LocalPlayer().ActualTeleportPlatform(), &second);
    EXPECT_THAT(LocalPlayer().PlayerRig()->Position(), IsNear(second.Object().Position()));
}

} // namespace
} // namespace Halvesk
