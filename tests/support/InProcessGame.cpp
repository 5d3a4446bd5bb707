/*
 * Runs the driver inside the test's own process, so a command is executed at once in Post and its
 * answer waits in lastAnswer for Receive.
 */
#include "support/InProcessGame.h"

namespace Halvesk {

void InProcessGame::Launch(const std::vector<std::string>& arguments) {
    std::vector<std::string> words{"quiverfall", "--seed", "1", "--data-dir", dataFolder.Path()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> commandLine;
    // Pointers are taken only once words is complete, since growing it could move the strings.
    for (std::string& word : words) {
        commandLine.push_back(word.data());
    }
    driver.emplace(std::get<Options>(ParseOptions(static_cast<int>(commandLine.size()), commandLine.data())));
}

bool InProcessGame::StepUntil(const std::function<bool()>& condition, float seconds) {
    // Goes through Post, which launches the game if need be, and fetches the log. The frames below
    // bypass that, so the log stands still until the second Step(0).
    Step(0);
    for (int frames = RoundToInt(seconds / Driver::FrameTime); frames > 0 && !condition(); --frames) {
        driver->RunFrames(1);
    }
    Step(0);
    return condition();
}

void InProcessGame::Post(const std::string& command) {
    if (!driver) {
        Launch();
    }
    lastAnswer = driver->Execute(command);
}

} // namespace Halvesk
