#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Halvesk {

/// A program that a test has started, with pipes to its standard input and output. It never outlives the test.
class ChildProcess {
public:
    enum class Errors { Inherit, WithOutput };

    /// The command's first word is a path, or is looked for on the PATH. `environment` holds NAME=VALUE additions.
    explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment = {},
                          Errors errors = Errors::Inherit);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() { Kill(); }

    /// One of the programs that were built with the tests.
    static std::string Built(const std::string& name);

    int Id() const { return id; }
    bool IsRunning() const { return id != 0; }
    void WriteLine(const std::string& line) const;
    /// Nothing at the end of its output; throws if it stays silent for too long.
    std::optional<std::string> ReadLine(std::chrono::seconds patience = std::chrono::seconds(400));

    /// Ends its input, sends the signal if there is one, and returns its exit code; -1 if a signal killed it.
    int Finish(int signal = 0);
    /// As a power cut would.
    void Kill();

private:
    int id = 0;
    int input = -1;
    int output = -1;
    std::string received;
};

} // namespace Halvesk
