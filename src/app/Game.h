#pragma once

#include "app/Backends.h"
#include "app/LogFile.h"
#include "app/Options.h"

#include <functional>

namespace Halvesk {

/// The whole game, less a window and a player. The first frame loads its first scene. There is one to a process.
class Game {
public:
    /// Throws a FatalError that says what is wrong with the folders or the data.
    explicit Game(const Options& options);
    ~Game();

private:
    std::optional<LogFile> logFile;
    std::optional<Backends> backends;
};

/// The body of a `main`: parses the command line, runs the program, and turns a FatalError into one line on standard
/// error and a failing exit code.
int RunProgram(int argc, char** argv, const std::function<void(const Options&)>& program);

} // namespace Halvesk
