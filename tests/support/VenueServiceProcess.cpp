/*
 * Starts the venue service on a port that the system picks, learns its address from the first line
 * it prints, and ends it with SIGTERM, in the destructor if the test has not called Stop.
 */
#include "support/VenueServiceProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <signal.h>
#include <stdexcept>

namespace Halvesk {

VenueServiceProcess::VenueServiceProcess(const std::filesystem::path& dataFile)
    : process(
          {ChildProcess::Built("quiverfall-venue"), "--address", "127.0.0.1", "--port", "0", "--data-file", dataFile},
          {}, ChildProcess::Errors::WithOutput) {
    constexpr std::string_view listening = "Listening on ";
    // A program that ends without a word gives an empty greeting, which lacks the prefix and so
    // throws below.
    const std::string greeting = process.ReadLine().value_or("");
    if (!greeting.starts_with(listening)) {
        throw std::runtime_error("the venue service did not start: " + greeting);
    }
    address = greeting.substr(listening.size()) + "/";
}

VenueServiceProcess::~VenueServiceProcess() {
    if (process.IsRunning()) {
        std::string output;
        EXPECT_EQ(Stop(output), 0) << "the venue service did not stop cleanly: " << output;
    }
}

int VenueServiceProcess::Stop(std::string& output) {
    kill(process.Id(), SIGTERM);
    while (const std::optional<std::string> line = process.ReadLine()) {
        output += *line + "\n";
    }
    return process.Finish();
}

} // namespace Halvesk
