/*
 * Drives kills, points, fired arrows and remote calls through the game and compares the four
 * counters in AchivementsPrefs afterwards. The counters outlive a single step, so the tests clear
 * them before counting and set the VR platform, which decides whether anything counts. One test
 * calls the game's own entry points in this process; the other joins a room as a guest, so that
 * the orc call has to come from a master in another process.
 */
#include "archery/hits/EnemyGetKilledController.h"
#include "enemies/identity/EnemyInfo.h"
#include "foundation/game/GameInfoCore.h"
#include "platform/network/Network.h"
#include "platform/scene/Scenes.h"
#include "platform/system/EnumNames.h"
#include "progression/achievements/Achivements.h"
#include "progression/achievements/AchivementsPrefs.h"
#include "progression/points/PlayerStatistics.h"
#include "support/Friends.h"
#include "support/GameTest.h"

#include <tuple>

namespace Halvesk {
namespace {

using AchievementsTest = GameTest;

// The order is orcs, headshots, window shots, arrows, and the expected tuples follow it.
std::tuple<int, int, int, int> Counters() {
    return {AchivementsPrefs::OrcKilled(), AchivementsPrefs::HeadShots(), AchivementsPrefs::WindowShots(),
            AchivementsPrefs::FiredArrows()};
}

void ClearCounters() {
    AchivementsPrefs::SetOrcKilled(0);
    AchivementsPrefs::SetHeadShots(0);
    AchivementsPrefs::SetWindowShots(0);
    AchivementsPrefs::SetFiredArrows(0);
}

TEST_F(AchievementsTest, OrcKillsHeadshotsWindowShotsAndArrowsCountOffTheStandaloneHeadsetsAlone) {
    StartMatch();
    ASSERT_TRUE(StepUntil([] { return !Scenes::FindAll<EnemyInfo>().empty(); }, 60));
    Ref<EnemyInfo> orc;
    for (const Ref<EnemyInfo>& enemy : Scenes::FindAll<EnemyInfo>()) {
        // The last orc found wins, and without one the reference stays null for the check below.
        orc = enemy->EnemyType() == "Orc" ? enemy : orc;
    }
    ASSERT_TRUE(orc);
    EnemyInfo& troll = Scenes::Active().Add("Troll").Add<EnemyInfo>();
    troll.enemyType = "Troll";
    const Ref<Achivements> achievements = Scenes::Find<Achivements>();
    ASSERT_TRUE(achievements);

    // One number serves for all four counters, as a pass makes one orc kill that counts, one
    // headshot, one window shot and one arrow: OpenVR expects 1, 1, 1, 1 and Oculus four zeros.
    const struct {
        VRSDK sdk;
        int counted;
    } cases[] = {{VRSDK::OpenVR, 1}, {VRSDK::None, 1}, {VRSDK::Oculus, 0}, {VRSDK::PicoVR, 0}};
    for (const auto& c : cases) {
        GameInfoCore::SetVRPlatform(c.sdk);
        // Without this the second platform would start from the first one's counts and read 2
        // where 1 is expected.
        ClearCounters();
        // The master's own word on its kill; the environment's kill and a troll count for nobody.
        EnemyGetKilledController::OnEnemyGotKilledStatic(Network::LocalPlayer(), orc);
        EnemyGetKilledController::OnEnemyGotKilledStatic(nullptr, orc);
        EnemyGetKilledController::OnEnemyGotKilledStatic(Network::LocalPlayer(), troll);
        // A headshot through a window is both.
        PlayerStatistics::Instance()->AddPoints(orc, true, true, false, 10);
        achievements->RegisterFiredArrow();
        EXPECT_EQ(Counters(), std::tuple(c.counted, c.counted, c.counted, c.counted)) << EnumName(c.sdk);
    }
}

TEST_F(AchievementsTest, OnlyTheMastersWordCountsAnOrcForAGuest) {
    Friends party;
    DriverProcess& master = party.Add("Marian");
    party.Host(master);
    Launch({"--server", party.server.Address(), "--name", "Will"});
    party.Include(*this);
    party.Join(*this);
    GameInfoCore::SetVRPlatform(VRSDK::OpenVR);
    ClearCounters();

    // The view's id addresses the same networked object in both processes, so the master can use
    // the id found here.
    const std::vector<FoundObject> counters = Find("Achivements");
    ASSERT_EQ(counters.size(), 1u);
    const int view = counters.front().viewId;
    const int mine = Network::LocalPlayer()->ActorNumber();
    // A guest who speaks the protocol himself, to himself and to all.
    Do(fmt::format("call {} RpcRegisterKilledOrc {}", view, mine));
    Do(fmt::format("call {} RpcRegisterKilledOrc All", view));
    // A zero read at once would prove nothing, so the calls get a second to arrive.
    party.Step(1);
    EXPECT_EQ(AchivementsPrefs::OrcKilled(), 0);

    master.Do(fmt::format("call {} RpcRegisterKilledOrc {}", view, mine));
    ASSERT_TRUE(party.StepUntil([] { return AchivementsPrefs::OrcKilled() == 1; }));
    // The extra second would let a late second count of the same call come to light.
    party.Step(1);
    EXPECT_EQ(AchivementsPrefs::OrcKilled(), 1);
}

} // namespace
} // namespace Halvesk
