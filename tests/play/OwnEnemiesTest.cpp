/*
 * Plays whole wave matches in a driver process on each listed map. One test walks from the map
 * choice to the fall of the gate and back, gathering the kinds of enemies on the way. The other
 * plays twice with one seed and compares the outcomes.
 */
#include "play/WaveWalk.h"
#include "support/Party.h"

#include <set>

namespace Halvesk {
namespace {

using testing::IsEmpty;

/// A wave map, and the enemy that sets it apart, which comes in its first five waves.
struct PlayedMap {
    const char* name;
    const char* environment;
    // Compared with the start of an enemy's kind, so one word covers its variants.
    const char* signature;
    const char* hasFallen;
};

class OwnEnemiesTest : public testing::TestWithParam<PlayedMap> {};

TEST_P(OwnEnemiesTest, FromTheMapChoiceThroughFiveWavesOfItsOwnEnemiesToTheFallOfTheGateAndBack) {
    const PlayedMap& map = GetParam();
    const TemporaryFolder folder;
    DriverProcess game(folder.Path(), {"--seed", "3"});
    game.StartMatch(map.name);
    EXPECT_EQ(game.Logged(fmt::format("Loaded scene: {}", map.environment)), 1);
    std::set<std::string> seen;
    // Gathered throughout the waves, as an enemy may be gone by the end.
    AutoplayToTheSixthWave(game, 5, 900, [&] { seen.merge(EnemyKindsOn(game)); });
    EXPECT_TRUE(std::ranges::any_of(seen, [&](const std::string& kind) { return kind.starts_with(map.signature); }))
        << testing::PrintToString(seen);

    game.Do("autoplay off");
    WatchTheGateFall(game, map.hasFallen, 900);
    RestartTheMatch(game);
    QuitFromTheFirstWave(game);
}

TEST_P(OwnEnemiesTest, TheSameSeedPlaysTheSameWaves) {
    // Each run has a fresh folder, so nothing saved by the first can sway the second. The log, the
    // texts and the enemies found must all be equal.
    const auto play = [&](const std::string& seed) {
        const TemporaryFolder folder;
        DriverProcess game(folder.Path(), {"--seed", seed});
        game.StartMatch(GetParam().name);
        game.Do("autoplay on");
        game.Until("##### Wave 4 ", 400);
        game.Step(25);
        EXPECT_THAT(game.Errors(), IsEmpty());
        return Json{game.Log(), game.Texts(), game.Do("find EnemyInfo")};
    };
    const Json first = play("5");
    EXPECT_EQ(play("5"), first);
}

INSTANTIATE_TEST_SUITE_P(WaveMaps, OwnEnemiesTest,
                         testing::Values(PlayedMap{"TheLastStronghold", "TheLastStrongholdEnvironmentPC", "Dragon",
                                                   "The Last Stronghold has fallen"},
                                         PlayedMap{"Town", "TownEnvironmentPC", "Wolf", "The Market Town has fallen"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Halvesk
