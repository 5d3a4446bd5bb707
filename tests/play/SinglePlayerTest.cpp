/*
 * Plays whole matches in driver processes, each on its own temporary data folder, steering them
 * with text commands and judging them by their log, texts and objects. One test takes a single
 * match through waves, pause, defeat, restart and quit; the other compares whole runs, so anything
 * a run logs or shows must follow from its seed.
 */
#include "play/WaveWalk.h"
#include "support/Party.h"

#include <set>

namespace Halvesk {
namespace {

using testing::IsEmpty;

TEST(SinglePlayer, FromLaunchThroughFiveWavesToTheFallOfTheGateAndBack) {
    const TemporaryFolder folder;
    // An axe thrower who lives long enough to throw comes in about every other seed's five waves; this one's does.
    DriverProcess game(folder.Path(), {"--seed", "2"});
    game.StartMatch();
    std::set<std::string> sent;
    AutoplayToTheSixthWave(game, 10, 600, [&] {
        // The answer is named in the loop's initialiser so that it outlives the iteration; its
        // messages are references into it.
        for (const Json answer = game.Do("sent"); const Json& message : answer["messages"]) {
            sent.insert(message.value("name", ""));
        }
    });
    EXPECT_TRUE(sent.contains("ReleaseEnemyArrow")) << "no archer shot back";
    EXPECT_TRUE(sent.contains("StartAxePlyRPC")) << "no axe was thrown";

    game.Do("autoplay off");
    game.Step(8);
    game.Press("menu");
    game.Until("##### Game Paused");
    const Json frozen = game.Do("find EnemyInfo");
    game.Step(3);
    EXPECT_EQ(game.Do("find EnemyInfo"), frozen);
    game.Click("Continue");

    WatchTheGateFall(game, "has fallen", 600);
    RestartTheMatch(game);
    EXPECT_THAT(game.Find("EnemyInfo"), IsEmpty());
    QuitFromTheFirstWave(game);
}

TEST(SinglePlayer, TheSameSeedPlaysTheSameMatch) {
    const auto play = [](const std::string& seed) {
        const TemporaryFolder folder;
        DriverProcess game(folder.Path(), {"--seed", seed});
        game.StartMatch("HumanCastle");
        game.Do("autoplay on");
        game.Until("##### Wave 3 ", 300);
        game.Step(20);
        return Json{game.Log(), game.Texts(), game.Do("find EnemyInfo")};
    };
    const Json first = play("7");
    EXPECT_EQ(play("7"), first);
    // Without a differing seed, a snapshot that ignored the seed would pass too.
    EXPECT_NE(play("8"), first);
}

} // namespace
} // namespace Halvesk
