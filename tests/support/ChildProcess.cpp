/*
 * Starts a program with fork and exec, and talks to it in lines over two pipes. The constructor
 * leaves the test holding the write end of the child's input and the read end of its output.
 * ReadLine gathers blocks in a buffer and hands them out line by line, and Finish closes the pipes
 * and collects the exit code.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

namespace Halvesk {
namespace {

// The pointers lead into the words themselves, so the vector passed in must outlive the result and
// stay unchanged. exec needs the null at the end to find where the list stops.
std::vector<char*> NullTerminated(const std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (const std::string& word : words) {
        pointers.push_back(const_cast<char*>(word.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                           Errors errors) {
    // The additions come before the inherited variables because getenv returns the first match:
    // with HOME given here, the inherited HOME is hidden.
    std::vector<std::string> variables = environment;
    for (char** variable = environ; *variable; ++variable) {
        variables.emplace_back(*variable);
    }
    const std::vector<char*> arguments = NullTerminated(command);
    const std::vector<char*> allVariables = NullTerminated(variables);

    std::array<int, 2> toChild{};
    std::array<int, 2> fromChild{};
    // Writing to a child that has ended then fails with an error, which WriteLine reports, instead
    // of killing the test.
    std::signal(SIGPIPE, SIG_IGN);
    if (pipe2(toChild.data(), O_CLOEXEC) != 0 || pipe2(fromChild.data(), O_CLOEXEC) != 0 || (id = fork()) < 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    if (id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        if (errors == Errors::WithOutput) {
            dup2(fromChild[1], STDERR_FILENO);
        }
        // The copies made by dup2 survive this call, while the O_CLOEXEC originals close. It
        // returns only on failure, which shows as exit code 127.
        execvpe(arguments.front(), arguments.data(), allVariables.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input = toChild[1];
    output = fromChild[0];
    // A busy server whose log nobody reads must not come to a halt on a full pipe.
    fcntl(output, F_SETPIPE_SZ, 1 << 20);
}

std::string ChildProcess::Built(const std::string& name) {
    return std::filesystem::canonical("/proc/self/exe").replace_filename(name);
}

void ChildProcess::WriteLine(const std::string& line) const {
    if (dprintf(input, "%s\n", line.c_str()) < 0) {
        throw std::runtime_error("the process has ended, and cannot take: " + line);
    }
}

// Patience applies to each wait for more bytes, not to the whole line. What follows the newline
// stays buffered: after "a\nb\n" arrives at once, the second call answers without touching the
// pipe.
std::optional<std::string> ChildProcess::ReadLine(std::chrono::seconds patience) {
    std::size_t end = 0;
    while ((end = received.find('\n')) == std::string::npos) {
        pollfd waiting{output, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(patience.count() * 1000)) == 0) {
            throw std::runtime_error("the process does not answer");
        }
        std::array<char, 65536> block;
        const ssize_t size = read(output, block.data(), block.size());
        if (size <= 0) {
            return std::nullopt;
        }
        received.append(block.data(), static_cast<std::size_t>(size));
    }
    std::string line = received.substr(0, end);
    received.erase(0, end + 1);
    return line;
}

int ChildProcess::Finish(int signal) {
    close(input);
    if (signal != 0) {
        kill(id, signal);
    }
    int status = 0;
    // Setting id to 0 makes IsRunning false, so the destructor does not finish the process a
    // second time.
    waitpid(std::exchange(id, 0), &status, 0);
    close(output);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void ChildProcess::Kill() {
    // With id 0, kill would signal the test's own process group.
    if (IsRunning()) {
        Finish(SIGKILL);
    }
}

} // namespace Halvesk
