/*
 * Checks what becomes of a co-op match when its master ends it, leaves or pauses. The first
 * fixture stays in one process and plays the master through a wire client, so each message is sent
 * by hand. The second runs this game as the real master beside a guest process, forces the
 * hand-over by pausing, and compares what both games logged.
 */
#include "coop/gate/GateController.h"
#include "coop/match/WaveMatchController.h"
#include "coop/pause/PauseController.h"
#include "coop/waves/WavesController.h"
#include "enemies/identity/EnemyInfo.h"
#include "platform/network/NetworkFixture.h"
#include "platform/system/Application.h"
#include "player/PlayerPauseController.h"
#include "support/Friends.h"
#include "support/GameTest.h"

namespace Halvesk {
namespace {

/// This client has loaded the match of another master, and heard nothing from it yet.
class MatchJoiner : public NetworkFixture {
protected:
    MatchJoiner() {
        // The builder has to be registered before LoadLevel(), because building the scene is what
        // fills in match.
        Scenes::Register("Match", [this](Scene& scene) {
            SceneObject& rules = scene.Add("Rules");
            rules.Add<NetworkView>();
            rules.Add<PauseController>();
            match = rules.Add<WaveMatchController>();
        });
        EnterCamp();
        Network::LoadLevel("Match");
        Settle();
    }

    // This initializer runs before the constructor body, so OtherPlayer() is called ahead of
    // EnterCamp() and LoadLevel().
    WireClient master = OtherPlayer();
    Ref<WaveMatchController> match;
};

TEST_F(MatchJoiner, LearnsOnceThatTheMatchIsOver) {
    int finishes = 0;
    WaveMatchController::OnGameFinished.Add(this, [&] { ++finishes; });
    StreamFrom(master, match->ViewId(), Encoded(GameStateWave::Over));
    Step(1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(MatchJoiner, OpensTheMenuIfTheMasterLeavesWithoutAWord) {
    // No state has been streamed at this point, so the menu can only result from the master
    // leaving.
    master.Send(Wire::LeaveRoom{});
    Settle();
    EXPECT_EQ(match->State(), GameStateWave::Menu);
}

/// The game in this process is the master of a running match with one guest.
class MatchHandOver : public GameTest {
protected:
    void SetUp() override {
        Launch({"--server", friends.server.Address()});
        friends.Include(*this);
        friends.Host(*this);
        friends.Join(guest);
        Click("Start");
    }

    void TakeHeadsetOff() {
        Application::SetPaused(true);
        // Waiting until mastership is really gone keeps the checks that follow from running
        // against the old master.
        friends.Await("the hand-over", [] { return !Network::IsMaster(); });
        friends.Step(1);
    }

    Friends friends;
    // Bound through friends, which therefore has to be declared first.
    DriverProcess& guest = friends.Add("Will");
};

TEST_F(MatchHandOver, TheGuestCarriesOnWhenTheMasterTakesTheHeadsetOff) {
    // Two spawns and half a second more put the hand-over in the middle of the wave, with orcs
    // still to come.
    friends.AwaitLog(*this, "##### Spawning Orc", 2);
    friends.Step(0.5f);
    TakeHeadsetOff();
    EXPECT_EQ(guest.Do("room")["players"][0]["properties"][PlayerPauseController::playerPropertyPause], true);
    Application::SetPaused(false);

    friends.AwaitLog(guest, "to spawn left: 0", 1, 60);
    // 7 * 0.7 = 4.9, expected as 5. The spawns are split between the two logs, so only their sum
    // shows that none was lost or repeated.
    EXPECT_EQ(Logged("##### Spawning Orc") + guest.Logged("##### Spawning Orc"), 5) << "7 orcs, at 0.7 for two players";
    EXPECT_EQ(guest.Logged("##### Wave 1 "), 0) << "the wave goes on, and is not begun anew";
}

TEST_F(MatchHandOver, NoWaveFollowsTheFallOfTheGateOnANewMaster) {
    bool isInBreak = false;
    const Referable listener;
    WavesController::OnWaveEnded.Add(&listener, [&] { isInBreak = true; });
    friends.Await(
        "the break",
        [&] {
            // The condition also does the work: each poll destroys the enemies present, and later
            // polls catch those spawned since, until the wave ends.
            for (const Ref<EnemyInfo>& enemy : Scenes::FindAll<EnemyInfo>()) {
                Network::Destroy(enemy->Object());
            }
            return isInBreak;
        },
        60);
    GateController::Instance()->SetEnemiesThatCanEnter(0);
    // Read from the guest's log, so the guest knows of the defeat before it takes over.
    friends.AwaitLog(guest, "GameController state: Over");
    TakeHeadsetOff();
    // An absence proves something only after the new master has had time to begin a wave.
    friends.Step(4);
    EXPECT_EQ(guest.Logged("##### Wave 2 "), 0);
}

} // namespace
} // namespace Halvesk
