#include "support/Party.h"

#include <set>

namespace Halvesk {
namespace {

using testing::IsEmpty;

/// A wave map, and the enemy that sets it apart, which comes in its first five waves.
struct PlayedMap {
    const char* name;
    const char* environment;
    const char* signature;
    const char* hasFallen;
};

class OwnEnemiesTest : public testing::TestWithParam<PlayedMap> {};

/// The kinds of enemy now on the map, by the names of their objects.
std::set<std::string> KindsOn(Client& game) {
    std::set<std::string> kinds;
    const Json enemies = game.Do("find EnemyInfo");
    for (const Json& enemy : enemies["objects"]) {
        const std::string path = enemy["path"];
        kinds.insert(path.substr(path.rfind('/') + 1));
    }
    return kinds;
}

TEST_P(OwnEnemiesTest, FromTheMapChoiceThroughFiveWavesOfItsOwnEnemiesToTheFallOfTheGateAndBack) {
    const PlayedMap& map = GetParam();
    const TemporaryFolder folder;
    DriverProcess game(folder.Path(), {"--seed", "3"});
    game.StartMatch(map.name);
    EXPECT_EQ(game.Logged(fmt::format("Loaded scene: {}", map.environment)), 1);
    game.Do("autoplay on");
    std::set<std::string> seen;
    for (int seconds = 0; seconds < 900 && game.Logged("##### Wave 6 ") == 0; seconds += 5) {
        game.Step(5);
        seen.merge(KindsOn(game));
    }
    game.Until("##### Wave 6 ", 0);
    EXPECT_TRUE(std::ranges::any_of(seen, [&](const std::string& kind) { return kind.starts_with(map.signature); }))
        << testing::PrintToString(seen);

    game.Do("autoplay off");
    game.Until("GameController state: Over", 900);
    game.Step(8);
    EXPECT_TRUE(game.Shows(map.hasFallen));
    game.Click("Restart");
    game.Click("Yes");
    game.Until("GameController state: Menu");
    game.Step(2);
    EXPECT_TRUE(game.Shows("100%"));
    game.Click("Start");
    game.Until("##### Wave 1 ");
    game.Press("menu");
    game.Click("Quit");
    game.Click("Yes");
    game.Until("Loaded scene: MainMenu");
    game.Step(1);
    EXPECT_TRUE(game.HasButton("Singleplayer"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_P(OwnEnemiesTest, TheSameSeedPlaysTheSameWaves) {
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
