#pragma once

#include "support/Client.h"

#include <gmock/gmock.h>

#include <functional>
#include <set>
#include <string>

namespace Halvesk {

// The walk that a whole single-player match takes: waves on autoplay, the fall of the gate, and back to the menu.

/// The kinds of enemy now on the map, by the names of their objects.
inline std::set<std::string> EnemyKindsOn(Client& game) {
    std::set<std::string> kinds;
    const Json enemies = game.Do("find EnemyInfo");
    for (const Json& enemy : enemies["objects"]) {
        const std::string path = enemy["path"];
        kinds.insert(path.substr(path.rfind('/') + 1));
    }
    return kinds;
}

/// Plays on autoplay until the sixth wave begins, or fails after `limit` seconds; `look` runs after every `stride`.
inline void AutoplayToTheSixthWave(Client& game, float stride, float limit, const std::function<void()>& look) {
    game.Do("autoplay on");
    for (float seconds = 0; seconds < limit && game.Logged("##### Wave 6 ") == 0; seconds += stride) {
        game.Step(stride);
        look();
    }
    game.Until("##### Wave 6 ", 0);
}

/// Waits, with nobody defending it, for the gate to fall, and for the game-over window that tells of it.
inline void WatchTheGateFall(Client& game, const std::string& fallenText, float limit) {
    game.Until("GameController state: Over", limit);
    game.Step(8);
    EXPECT_TRUE(game.Shows(fallenText));
}

/// From the game-over window: the match starts again with a whole gate.
inline void RestartTheMatch(Client& game) {
    game.Click("Restart");
    game.Click("Yes");
    game.Until("GameController state: Menu");
    game.Step(2);
    EXPECT_TRUE(game.Shows("100%"));
}

/// From a window with a Quit button: the main menu comes back, and nothing on the way logged an error.
inline void QuitToTheMainMenu(Client& game) {
    game.Click("Quit");
    game.Click("Yes");
    game.Until("Loaded scene: MainMenu");
    game.Step(1);
    EXPECT_TRUE(game.HasButton("Singleplayer"));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

/// From the start window: into the first wave, and out through the pause menu.
inline void QuitFromTheFirstWave(Client& game) {
    game.Click("Start");
    game.Until("##### Wave 1 ");
    game.Press("menu");
    QuitToTheMainMenu(game);
}

} // namespace Halvesk
