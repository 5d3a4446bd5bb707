/*
 * Runs the tournament program as a child process and deals with it through its printed lines, its
 * key file and plain HTTP. The constructor returns once the service listens, its port and key are
 * known and its clock is set, so a test can send requests at once. Schedule and Show run separate
 * short commands on the database file and need no running service. Stop ends the service and
 * collects its output; the destructor does the same for a test that has not.
 */
#include "support/TournamentServiceProcess.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <stdexcept>

namespace Halvesk {
namespace {

/// Sends one request over a new connection and gives the whole answer: enough for a test clock.
std::string Exchange(int port, const std::string& request) {
    // SOCK_CLOEXEC keeps this socket out of the programs that a test starts meanwhile.
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    // With MSG_NOSIGNAL a peer that has already closed gives an error here, not a SIGPIPE that
    // would end the test program. A failed connection or a partial send leaves the answer empty.
    if (connect(connection, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0 &&
        send(connection, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
        char buffer[4096];
        // The end of the answer is the peer's closing of the connection, so the request has to ask
        // for `Connection: close`.
        for (ssize_t count; (count = recv(connection, buffer, sizeof buffer, 0)) > 0;) {
            answer.append(buffer, static_cast<std::size_t>(count));
        }
    }
    close(connection);
    return answer;
}

} // namespace

TournamentServiceProcess::TournamentServiceProcess(const std::filesystem::path& folder, std::int64_t now, int onPort)
    : process({ChildProcess::Built("quiverfall-tournaments"), "serve", "--address", "127.0.0.1", "--port",
               std::to_string(onPort), "--database", Database(folder), "--key-file", KeyFile(folder), "--test-clock"},
              {}, ChildProcess::Errors::WithOutput) {
    // It may first say that it has made the key file.
    constexpr std::string_view listening = "Listening on http://127.0.0.1:";
    std::string line;
    // The lines read here are gone from the pipe, so they are kept in `greeting`, both for the
    // error and for Stop.
    while (line.find(listening) == std::string::npos) {
        const std::optional<std::string> next = process.ReadLine();
        if (!next) {
            throw std::runtime_error("the tournament service did not start: " + greeting);
        }
        line = *next;
        greeting += line + "\n";
    }
    port = std::stoi(line.substr(line.find(listening) + listening.size()));
    address = fmt::format("http://127.0.0.1:{}", port);
    // The file is read after the listening line, since the service may only just have made it.
    // `>>` leaves out a line break at the end.
    std::ifstream(KeyFile(folder)) >> key;
    SetClock(now);
}

TournamentServiceProcess::~TournamentServiceProcess() {
    if (process.IsRunning()) {
        std::string output;
        EXPECT_EQ(Stop(output), 0) << "the tournament service did not stop cleanly";
    }
}

void TournamentServiceProcess::Schedule(const std::filesystem::path& folder, const std::string& region, std::int64_t at,
                                        const std::string& id) {
    std::vector<std::string> command{ChildProcess::Built("quiverfall-tournaments"),
                                     "schedule",
                                     "--database",
                                     Database(folder),
                                     "--region",
                                     region,
                                     "--at",
                                     std::to_string(at)};
    if (!id.empty()) {
        command.insert(command.end(), {"--id", id});
    }
    ChildProcess scheduling(command, {}, ChildProcess::Errors::WithOutput);
    std::string output;
    // Reading to the end before asking for the exit code lets the error tell what the command
    // printed.
    while (const std::optional<std::string> line = scheduling.ReadLine()) {
        output += *line + "\n";
    }
    if (scheduling.Finish() != 0) {
        throw std::runtime_error("could not schedule a tournament: " + output);
    }
}

std::string TournamentServiceProcess::Show(const std::filesystem::path& folder) {
    ChildProcess showing({ChildProcess::Built("quiverfall-tournaments"), "show", "--database", Database(folder)}, {},
                         ChildProcess::Errors::WithOutput);
    std::string output;
    while (const std::optional<std::string> line = showing.ReadLine()) {
        output += *line + "\n";
    }
    if (showing.Finish() != 0) {
        throw std::runtime_error("could not show the tournament database: " + output);
    }
    return output;
}

void TournamentServiceProcess::SetClock(std::int64_t now) const {
    const std::string body = std::to_string(now);
    const std::string answer =
        Exchange(port, fmt::format("PUT /test-clock HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                                   "Content-Type: text/plain\r\nContent-Length: {}\r\n\r\n{}",
                                   body.size(), body));
    if (!answer.starts_with("HTTP/1.1 200")) {
        throw std::runtime_error("the tournament service did not take the time " + body + ": " + answer);
    }
}

int TournamentServiceProcess::Stop(std::string& output) {
    kill(process.Id(), SIGTERM);
    // Replaces what the caller's string held, and begins with the lines that the constructor has
    // already read.
    output = greeting;
    while (const std::optional<std::string> line = process.ReadLine()) {
        output += *line + "\n";
    }
    return process.Finish();
}

} // namespace Halvesk
