#pragma once

#include "drive/Driver.h"
#include "support/Client.h"
#include "support/SceneTest.h"

namespace Halvesk {

/// The whole game in this process, where its objects can be reached too. One runs at a time; the next one in the same
/// process starts from the state that a new process has.
class InProcessGame : public Client {
public:
    /// Starts the game with seed 1, a new data folder and these arguments. The first command does it otherwise.
    void Launch(const std::vector<std::string>& arguments = {});
    /// Runs frame by frame until the condition holds; false if it has not within that time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);
    Puppet& Body() { return driver->Body(); }

    void Post(const std::string& command) override;

protected:
    std::string Receive() override { return lastAnswer; }

    TemporaryFolder dataFolder;

private:
    std::optional<Driver> driver;
    std::string lastAnswer;
};

} // namespace Halvesk
