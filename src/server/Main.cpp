/*
 * Runs the room server as a command-line process. The options are parsed into settings, signal
 * handlers are installed, and one loop then takes in messages, lets the service act and sends the
 * results. SIGTERM and SIGINT merely set a flag that the loop checks between rounds, so the
 * shutdown runs in ordinary code and not in a handler.
 */
#include "backends/enet/EnetServer.h"
#include "server/RoomService.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

using namespace Halvesk;

namespace {

// A signal handler may write this type without the loop ever seeing a half-written value.
volatile std::sig_atomic_t isStopRequested = 0;

void RequestStop(int) {
    isStopRequested = 1;
}

void PrintLine(const std::string& line) {
    std::puts(line.c_str());
    // Output to a pipe or file is buffered in blocks, so without the flush a log would lag behind.
    std::fflush(stdout);
}

/// The XDG data folder's own folder for the server.
std::filesystem::path DefaultDataFolder() {
    // An empty variable counts as unset. With only HOME=/srv/game, the result is
    // /srv/game/.local/share/quiverfall-server.
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = data && *data   ? std::filesystem::path(data)
                                       : home && *home ? std::filesystem::path(home) / ".local/share"
                                                       : std::filesystem::current_path();
    return base / "quiverfall-server";
}

void Serve(const EnetServer::Settings& settings, const std::filesystem::path& dataFolder) {
    EnetServer server(settings);
    // Declared after the server it refers to, so that it is destroyed first.
    RoomService service(server, settings.maxClients, PrintLine, dataFolder);
    // The port is asked of the server, since a setting of 0 leaves the choice open until it
    // listens.
    PrintLine(fmt::format("Listening on {}:{}", settings.address, server.Port()));

    // The steady clock keeps the service's seconds from jumping when the system time is changed.
    const auto start = std::chrono::steady_clock::now();
    while (isStopRequested == 0) {
        server.Receive(service);
        service.Flush(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        server.Flush();
    }
    service.Stop();
    server.Drain(service);
    PrintLine("Stopped");
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        EnetServer::Settings settings;
        CLI::App options("The room server of Quiverfall. One server serves any number of regions and versions.");
        // Options copy these defaults when they are added, so this has to come first; it makes the
        // help show each default value.
        options.option_defaults()->always_capture_default();
        options.add_option("--address", settings.address, "The address to listen on; 0.0.0.0 admits other machines");
        options.add_option("--port", settings.port, "The UDP port; 0 picks a free one");
        options.add_option("--max-clients", settings.maxClients, "How many clients may be connected at once")
            ->check(CLI::Range(std::size_t{1}, EnetServer::MostClients));
        options
            .add_option("--packet-loss", settings.conditions.packetLoss,
                        "For testing: the share of datagrams to ignore")
            ->check(CLI::Range(0.0f, 1.0f));
        options
            .add_option("--latency", settings.conditions.latencyMilliseconds,
                        "For testing: how long to hold back each datagram that arrives, in milliseconds")
            ->check(CLI::Range(0, 10'000));
        std::filesystem::path dataFolder = DefaultDataFolder();
        options.add_option("--data-dir", dataFolder, "Keep the leaderboards in this folder")->type_name("DIR");
        // The macro returns from main on a parse error and also for --help, so nothing below runs
        // then.
        CLI11_PARSE(options, argumentCount, arguments);

        std::signal(SIGTERM, RequestStop);
        std::signal(SIGINT, RequestStop);
        // Otherwise, writing to a closed pipe, such as that of a log reader that has quit, would
        // end the process.
        std::signal(SIGPIPE, SIG_IGN);
        Serve(settings, dataFolder);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
