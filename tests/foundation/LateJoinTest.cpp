/*
 * Tests whose word a newly joined client takes that its game is synchronized: that of the master
 * it asked, and once only.
 */
#include "foundation/match/OnJoinSynchronizerController.h"
#include "platform/network/NetworkFixture.h"

namespace Halvesk {
namespace {

/// This client is the third in the room, and has asked the master to bring it up to date.
class LateJoinTest : public NetworkFixture {
protected:
    LateJoinTest() {
        Scenes::Register("Hill", [](Scene& scene) {
            Beacon::AddTo(scene.Add("Beacon")).Object().Add<OnJoinSynchronizerController>();
        });
        EnterCamp();
        Joining().SendSyncRequestToMaster();
        Settle();
    }

    static OnJoinSynchronizerController& Joining() { return *OnJoinSynchronizerController::Instance(); }

    bool IsBelieved(WireClient& sender) {
        // A believed call leaves the game synchronized, so the flag must be cleared before another
        // sender is tried.
        CallFrom(sender, Joining().ViewId(), "RPCSetGameStateToSynchronized");
        Settle();
        return Joining().IsGameSynchronized();
    }

    // Members are initialised in this order and before the constructor's body, so both players are
    // there when this client enters.
    WireClient master = OtherPlayer();
    WireClient guest = OtherPlayer();
};

TEST_F(LateJoinTest, TheMasterThatWasAskedMayAnswerAfterHandingOverButNobodyElse) {
    EXPECT_FALSE(IsBelieved(guest));

    // Actor 2 is the guest, who takes over while the request to the old master is still open.
    master.Send(Wire::SetMaster{.actor = 2});
    master.Send(Wire::AcknowledgeHandOver());
    ASSERT_THAT(Settle(), testing::Contains("master switched"));
    EXPECT_TRUE(IsBelieved(master));

    Joining().SetIsGameSynchronized(false);
    EXPECT_FALSE(IsBelieved(master)) << "it has given its answer";
}

} // namespace

} // namespace Halvesk
