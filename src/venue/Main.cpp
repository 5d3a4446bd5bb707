/*
 * Reads the options, opens the boards, binds an HTTP server to them and runs it until SIGTERM or
 * SIGINT arrives. A listener thread serves the requests while the main thread sleeps in sigwait,
 * then stops the server and joins the listener. The boards, the server and the API are locals that
 * the listener uses, so the join must come before they are destroyed. A failure to start is thrown
 * up to main, which prints it and returns 1.
 */
#include "venue/VenueApi.h"
#include "venue/VenueBoards.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <httplib.h>

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

using namespace Halvesk;

namespace {

void PrintLine(const std::string& line) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    std::puts(line.c_str());
    std::fflush(stdout);
}

int Serve(const std::string& address, int port, const std::string& dataFile) {
    // Only the main thread takes the signals that stop the server, and it waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // A new thread inherits this mask, so it must be set before the listener starts; otherwise a
    // signal could end the process there instead of waking sigwait.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    VenueBoards boards(dataFile);
    httplib::Server server;
    VenueApi api(boards, PrintLine);
    api.Serve(server);
    const int bound = port == 0 ? server.bind_to_any_port(address) : (server.bind_to_port(address, port) ? port : -1);
    if (bound <= 0) {
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", address, port));
    }
    const std::string host = address.find(':') == std::string::npos ? address : "[" + address + "]";
    PrintLine(fmt::format("Listening on http://{}:{}", host, bound));

    std::atomic<bool> isStopping = false;
    std::atomic<bool> hasFailed = false;
    std::thread listener([&] {
        server.listen_after_bind();
        // If listening ends before a stop was asked for, that is a failure: the signal sent here
        // wakes the main thread from sigwait, and the exit code becomes 1.
        if (!isStopping) {
            hasFailed = true;
            kill(getpid(), SIGTERM);
        }
    });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    isStopping = true;
    server.stop();
    listener.join();
    PrintLine("Stopped");
    return hasFailed ? 1 : 0;
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        std::string address = "127.0.0.1";
        int port = 8490;
        std::string dataFile = "venue.db";
        CLI::App options("The leaderboards of an arcade venue's games, kept for each map of each venue's code.");
        options.option_defaults()->always_capture_default();
        options.add_option("--address", address, "The address to listen on; 0.0.0.0 admits other machines");
        options.add_option("--port", port, "The TCP port; 0 picks a free one")->check(CLI::Range(0, 65535));
        options.add_option("--data-file", dataFile, "The SQLite file that keeps the boards");
        CLI11_PARSE(options, argumentCount, arguments);
        return Serve(address, port, dataFile);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
