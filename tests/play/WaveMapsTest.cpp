/*
 * Plays each wave map in a game process of its own and checks which enemies come, how the match
 * ends and that a seed repeats it. The list at the end hands one WaveMapPlay at a time to the two
 * parameterised tests, while the third test starts a game straight from a launch argument against
 * a local server. The long test leans on the helpers of WaveWalk.h in a fixed order: autoplay up
 * to the sixth wave, autoplay off, the fall of the gate, and the way back to the main menu.
 */
#include "play/WaveWalk.h"
#include "support/Party.h"

#include <set>

namespace Halvesk {
namespace {

using testing::IsEmpty;

struct WaveMapPlay {
    // Goes to StartMatch and also becomes the suffix of the test's name, so it must be unique and
    // hold only letters, digits and underscores.
    std::string map;
    // The scene that the log must name exactly once after the start; it is not always the map's
    // name plus one fixed ending.
    std::string environment;
    /// Kinds that this map sends in its first five waves, and others never.
    std::set<std::string> ownKinds;
    /// Kinds that other maps send, and this one never.
    std::set<std::string> otherKinds;
    std::string fallenText;
};

class WaveMapPlayTest : public testing::TestWithParam<WaveMapPlay> {};

TEST_P(WaveMapPlayTest, FromTheMapChoiceThroughFiveWavesOfItsOwnEnemiesToTheFallOfTheGateAndBack) {
    const TemporaryFolder folder;
    DriverProcess game(folder.Path(), {"--seed", "3"});
    game.StartMatch(GetParam().map);
    EXPECT_EQ(game.Logged("Loaded scene: " + GetParam().environment), 1);
    std::set<std::string> seen;
    // A look every 2 seconds, so at most 450 of them. Each one merges the kinds now alive into
    // `seen`, because an enemy that has died by the next look is no longer found.
    AutoplayToTheSixthWave(game, 2, 900, [&] { seen.merge(EnemyKindsOn(game)); });
    EXPECT_EQ(game.Logged("GameController state: Over"), 0) << "the gate fell while the archer held it";
    for (const std::string& kind : GetParam().ownKinds) {
        EXPECT_TRUE(seen.contains(kind)) << kind << " never came; these did: " << testing::PrintToString(seen);
    }
    for (const std::string& kind : GetParam().otherKinds) {
        EXPECT_FALSE(seen.contains(kind)) << kind;
    }

    // From here nobody holds the gate, so the state that had to be absent above is now the one to
    // wait for.
    game.Do("autoplay off");
    WatchTheGateFall(game, GetParam().fallenText, 900);
    QuitToTheMainMenu(game);
}

TEST_P(WaveMapPlayTest, TheSameSeedPlaysTheSameWaves) {
    // Each run gets a new folder and process, so nothing saved by the first can reach the second.
    const auto play = [](const std::string& seed) {
        const TemporaryFolder folder;
        DriverProcess game(folder.Path(), {"--seed", seed});
        game.StartMatch(GetParam().map);
        game.Do("autoplay on");
        game.Until("##### Wave 3 ", 300);
        game.Step(20);
        EXPECT_THAT(game.Errors(), IsEmpty());
        const Json enemies = game.Do("find EnemyInfo");
        // Without this, two runs that found no enemies at all would compare as equal.
        EXPECT_FALSE(enemies["objects"].empty());
        return Json{game.Log(), game.Texts(), enemies};
    };
    const Json first = play("7");
    EXPECT_EQ(play("7"), first);
}

TEST(WaveMapLinks, TheRuinsOpenTheAncientTemple) {
    // Declared before the game and so destroyed after it: the server outlives its client.
    const ServerProcess server;
    const TemporaryFolder folder;
    DriverProcess game(folder.Path(), {"--launch", "DirectLaunch:Ruins", "--server", server.Address()});
    game.Until("Loaded scene: AncientTempleEnvironmentPC", 30);
    const Json room = game.Do("room");
    EXPECT_EQ(room["maxPlayers"], 4);
    EXPECT_EQ(room["properties"]["gameMap"], 7) << room.dump();
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// The kinds must equal the last part of an object's path exactly. The final lambda names the
// cases, as in Maps/WaveMapPlayTest.TheSameSeedPlaysTheSameWaves/Castle.
INSTANTIATE_TEST_SUITE_P(
    Maps, WaveMapPlayTest,
    testing::Values(WaveMapPlay{.map = "HumanVillage",
                                .environment = "HumanVillageEnvironmentPC",
                                .ownKinds = {"Wolf", "OrcKamikaze"},
                                .otherKinds = {"SkeletonWarrior_Regular", "SkeletonSorcerer_Regular"},
                                .fallenText = "The Human Village has fallen"},
                    WaveMapPlay{.map = "AncientTemple",
                                .environment = "AncientTempleEnvironmentPC",
                                .ownKinds = {"SkeletonWarrior_Regular", "SkeletonSorcerer_Regular"},
                                .otherKinds = {"Wolf", "OrcKamikaze"},
                                .fallenText = "The Ancient Temple has fallen"},
                    WaveMapPlay{.map = "WinterMountains",
                                .environment = "WinterMountains_PC",
                                .ownKinds = {"Wolf", "Troll"},
                                .otherKinds = {"SkeletonWarrior_Regular", "OrcKamikaze"},
                                .fallenText = "The mountain hold has fallen"},
                    WaveMapPlay{.map = "Castle",
                                .environment = "CastleEnvironmentPC",
                                .ownKinds = {"Troll", "Wyvern", "OrcKamikaze", "OrcArcher"},
                                .otherKinds = {"SkeletonWarrior_Regular", "Wolf"},
                                .fallenText = "The Castle on the Lake has fallen"},
                    WaveMapPlay{
                        .map = "DarkVillage",
                        .environment = "DarkVillage_PC",
                        .ownKinds = {"SkeletonWarrior_Regular", "BatDemon_Regular", "Wolf", "UndeadDragon_Tier1"},
                        .otherKinds = {"OrcKamikaze", "Troll"},
                        .fallenText = "The Dark Village has fallen"}),
    [](const auto& info) { return info.param.map; });

} // namespace
} // namespace Halvesk
