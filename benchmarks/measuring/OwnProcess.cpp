/*
 * Runs a measurement in a forked child and brings the result back through a pipe as JSON. An
 * object holds the counters, a string holds an error text, and anything else, such as the empty
 * output of a child that died, is taken for a crash.
 */
#include "measuring/OwnProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace Halvesk {
namespace {

/// The counters, or a text that says what went wrong.
nlohmann::json Outcome(const std::function<Counters()>& measure) {
    // An exception has to end here, or it would unwind into the child's copy of the caller's code.
    try {
        const Counters counters = measure();
        if (testing::Test::HasFailure()) {
            return "the game did not run cleanly; see standard error";
        }
        return counters;
    } catch (const std::exception& error) {
        return error.what();
    }
}

[[noreturn]] void MeasureAndExit(const std::function<Counters()>& measure, int report) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    dprintf(report, "%s", Outcome(measure).dump().c_str());
    std::fflush(stdout);
    // Skips the exit handlers and static destructors inherited from the parent, and with them the
    // usual flush, hence the one above.
    _exit(EXIT_SUCCESS);
}

std::string ReadToEnd(int file) {
    std::string text;
    std::array<char, 4096> block;
    for (ssize_t size = 0; (size = read(file, block.data(), block.size())) > 0;) {
        text.append(block.data(), static_cast<std::size_t>(size));
    }
    return text;
}

} // namespace

Counters MeasureInOwnProcess(const std::function<Counters()>& measure) {
    // Text still in the buffer would be copied by the fork and printed twice.
    std::fflush(stdout);
    std::array<int, 2> report{};
    const pid_t child = pipe2(report.data(), O_CLOEXEC) == 0 ? fork() : -1;
    if (child < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (child == 0) {
        MeasureAndExit(measure, report[1]);
    }
    // The reader sees the end of the pipe only when no write end is open, this one included.
    close(report[1]);
    // Reading comes before waitpid, because a child whose report filled the pipe would otherwise
    // block while the parent waited for it.
    const nlohmann::json outcome = nlohmann::json::parse(ReadToEnd(report[0]), nullptr, false);
    close(report[0]);
    waitpid(child, nullptr, 0);

    if (!outcome.is_object()) {
        throw std::runtime_error(outcome.is_string() ? outcome.get<std::string>() : "the measurement crashed");
    }
    return outcome.get<Counters>();
}

void AllowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

} // namespace Halvesk
