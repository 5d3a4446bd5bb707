#include "support/Party.h"

#include <map>

namespace Halvesk {
namespace {

using testing::IsEmpty;

std::map<int, std::string> EnemiesOf(Client& player) {
    std::map<int, std::string> enemies;
    for (const FoundObject& enemy : player.Find("EnemyInfo")) {
        enemies[enemy.viewId] = enemy.path;
    }
    return enemies;
}

TEST(Bay, TheSameSeedPlaysTheSameWavesOnTheHarbour) {
    const auto play = [](const std::string& seed) {
        const TemporaryFolder folder;
        DriverProcess game(folder.Path(), {"--seed", seed});
        game.StartMatch("Bay");
        EXPECT_EQ(game.Logged("Loaded scene: BayEnvironmentPC"), 1);
        game.Do("autoplay on");
        game.Until("##### Wave 3 ", 300);
        game.Step(20);
        EXPECT_THAT(game.Errors(), IsEmpty());
        const Json enemies = game.Do("find EnemyInfo");
        EXPECT_FALSE(enemies["objects"].empty()) << "the third wave is on the quays";
        return Json{game.Log(), game.Texts(), enemies};
    };
    const Json first = play("7");
    EXPECT_EQ(play("7"), first);
}

/// Two players in their own processes, with the real server.
TEST(Bay, TwoPlayersHoldTheHarbourAndSeeTheSameEnemies) {
    Party party;
    DriverProcess& host = party.Add("Host", {"--launch", "DirectLaunch:Bay", "--group", "4"});
    ASSERT_TRUE(party.StepUntil([&] { return host.Logged("state: Menu") > 0 && host.HasButton("Start"); }, 60));
    party.Step(1);
    host.Click("Start");
    DriverProcess& guest = party.Add("Guest", {"--launch", "DirectLaunch:Bay", "--group", "4"});
    party.pace = 0.3f;
    ASSERT_TRUE(party.StepUntil(
        [&] {
            const Json room = guest.Do("room");
            return guest.Logged("state: Playing") > 0 && room["players"].size() == 2;
        },
        60));
    party.pace = 0.1f;
    EXPECT_EQ(guest.Logged("Loaded scene: BayEnvironmentPC"), 1);

    host.Do("autoplay on");
    guest.Do("autoplay on");
    ASSERT_TRUE(party.StepUntil([&] { return host.Logged("##### Wave 2 ") > 0; }, 400));
    // What the master sends, the guest has a slice or two later: both see the same enemies once a slice has passed
    // with none coming or going.
    EXPECT_TRUE(party.StepUntil(
        [&] {
            const std::map<int, std::string> hosts = EnemiesOf(host);
            return !hosts.empty() && EnemiesOf(guest) == hosts;
        },
        60));
    EXPECT_THAT(host.Errors(), IsEmpty());
    EXPECT_THAT(guest.Errors(), IsEmpty());
}

} // namespace
} // namespace Halvesk
