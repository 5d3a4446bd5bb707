/*
 * Reads the command line and runs one of three commands: serve answers HTTP or HTTPS until a
 * signal stops it, schedule adds a tournament to the database, and show prints what the database
 * holds. The commands report trouble by throwing, and main turns that into a line on stderr and
 * exit code 1. While serving, a second thread listens and the main thread waits for a signal, then
 * stops and joins the listener.
 */
#include "tournaments/ApiKey.h"
#include "tournaments/ServiceClock.h"
#include "tournaments/TournamentApi.h"
#include "tournaments/TournamentStore.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <httplib.h>

#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

using namespace Halvesk;

namespace {

// Also handed to the api as its log, where server threads may call it, hence the lock. The flush
// makes lines appear at once when the output is a pipe or a file.
void PrintLine(const std::string& line) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    std::puts(line.c_str());
    std::fflush(stdout);
}

struct ServeSettings {
    std::string address = "127.0.0.1";
    int port = 8480;
    std::string database = "tournaments.db";
    std::string keyFile = "tournaments.key";
    std::string tlsCertificate;
    std::string tlsKey;
    bool isTestClock = false;
};

int Serve(const ServeSettings& settings) {
    if (settings.tlsCertificate.empty() != settings.tlsKey.empty()) {
        throw std::runtime_error("--tls-cert and --tls-key go together");
    }
    // Only the main thread takes the signals that stop the server, and it waits for them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // New threads inherit this mask, so it must be set before any is started; otherwise a signal
    // could reach one of them and end the process without the orderly stop below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection that its client has closed would otherwise end the whole process;
    // now the write just fails.
    std::signal(SIGPIPE, SIG_IGN);

    TournamentStore store(settings.database);
    bool isKeyMade = false;
    const ApiKey key = ApiKey::FromFile(settings.keyFile, isKeyMade);
    if (isKeyMade) {
        PrintLine("Made a new key in " + settings.keyFile + "; give it to the tournament host");
    }
    ServiceClock clock(settings.isTestClock);

    const bool isSecure = !settings.tlsCertificate.empty();
    std::unique_ptr<httplib::Server> server;
    if (isSecure) {
        server = std::make_unique<httplib::SSLServer>(settings.tlsCertificate.c_str(), settings.tlsKey.c_str());
    } else {
        server = std::make_unique<httplib::Server>();
    }
    // A plain server is always valid, so only the HTTPS one can fail here.
    if (!server->is_valid()) {
        throw std::runtime_error("cannot read the certificate or its key");
    }
    TournamentApi api(store, key, clock, PrintLine);
    api.Serve(*server);

    // Binding apart from listening lets a taken port throw here, on the main thread, and gives the
    // real port for the line below. With port 0 the system's choice comes back; a failure is -1
    // either way.
    const int port = settings.port == 0 ? server->bind_to_any_port(settings.address)
                                        : (server->bind_to_port(settings.address, settings.port) ? settings.port : -1);
    if (port <= 0) {
        throw std::runtime_error(fmt::format("cannot listen on {} port {}", settings.address, settings.port));
    }
    const std::string host =
        settings.address.find(':') == std::string::npos ? settings.address : "[" + settings.address + "]";
    PrintLine(fmt::format("Listening on {}://{}:{}{}", isSecure ? "https" : "http", host, port,
                          settings.isTestClock ? " with a test clock" : ""));

    std::atomic<bool> isStopping = false;
    std::atomic<bool> hasFailed = false;
    std::thread listener([&] {
        // Blocks until the server stops, whether asked to or not.
        server->listen_after_bind();
        if (!isStopping) {
            // It stopped of itself: wake the main thread as a signal would.
            hasFailed = true;
            // The signal is blocked in every thread, so it stays pending until sigwait takes it,
            // even if the main thread has not got there yet.
            kill(getpid(), SIGTERM);
        }
    });
    int signal = 0;
    sigwait(&stopSignals, &signal);
    // Set before the stop, or the listener would take the ordered stop for a failure and the exit
    // code would be 1.
    isStopping = true;
    server->stop();
    // The listener uses this function's locals by reference, so it has to end before they are
    // destroyed.
    listener.join();
    PrintLine("Stopped");
    return hasFailed ? 1 : 0;
}

int Schedule(const std::string& database, const std::string& region, const std::string& at, std::string id) {
    const std::optional<std::int64_t> starts = ServiceDates::Parse(at);
    if (!starts) {
        throw std::runtime_error("--at must be a UTC date and time such as 2027-01-30T18:00, or Unix seconds");
    }
    if (id.empty()) {
        // With --at 2027-01-30T18:00 and region eu this gives "20270130T180000Z-eu".
        id = ServiceDates::Compact(*starts) + "-" + region;
    }
    // Where char is signed, the bytes of UTF-8 letters are negative; the test for zero or more
    // keeps them from counting as control characters.
    if (id.size() > TournamentApi::MostIdBytes || std::any_of(id.begin(), id.end(), [](char letter) {
            return (letter >= 0 && letter < ' ') || letter == 0x7f || letter == '/';
        })) {
        throw std::runtime_error("--id must be shorter than 129 bytes, without control characters or '/'");
    }
    // Opened only after the arguments have passed, so a mistyped command does not leave a new
    // database file behind.
    TournamentStore store(database);
    if (!store.Schedule({id, region, *starts, std::nullopt})) {
        throw std::runtime_error("there is already a tournament " + id + "; give another --id");
    }
    PrintLine(fmt::format("Scheduled {} in {} at {} UTC", id, region, ServiceDates::Readable(*starts)));
    return 0;
}

int Show(const std::string& database) {
    TournamentStore store(database);
    PrintLine("Schedule (UTC):");
    for (const ScheduledTournament& tournament : store.Schedule()) {
        // Regions are padded to four columns, the width of "asia", so that the dates line up.
        PrintLine(fmt::format(
            "  {}  {:<4}  {}  {}", tournament.id, tournament.region, ServiceDates::Readable(tournament.starts),
            tournament.finished ? "finished " + ServiceDates::Readable(*tournament.finished) : "not finished"));
    }
    PrintLine("Qualified players, as the hosts posted them:");
    for (const QualifiedList& list : store.QualifiedLists()) {
        const std::vector<std::string> players = TournamentApi::SplitPlayers(list.players);
        PrintLine(fmt::format("  {}  {:<4}  {}  {} players: {}", list.tournament, list.region,
                              ServiceDates::Readable(list.posted), players.size(), fmt::join(players, " ")));
    }
    return 0;
}

} // namespace

int main(int argumentCount, char** arguments) {
    try {
        CLI::App options("The tournament service of Quiverfall: the schedule, the finalists, and the database of the "
                         "qualified players of a running tournament.");
        // Options and subcommands take over these defaults when they are added, so this comes
        // before them; the help then shows the default values.
        options.option_defaults()->always_capture_default();
        options.require_subcommand(1);

        ServeSettings serve;
        CLI::App* serving = options.add_subcommand("serve", "Answer the game over HTTP or HTTPS");
        serving->add_option("--address", serve.address, "The address to listen on; 0.0.0.0 admits other machines");
        serving->add_option("--port", serve.port, "The TCP port; 0 picks a free one")->check(CLI::Range(0, 65535));
        serving->add_option("--database", serve.database, "The SQLite file, made when it is missing");
        serving->add_option(
            "--key-file", serve.keyFile,
            "The file with the key that the host's writes must carry; made with a new key when missing");
        serving->add_option("--tls-cert", serve.tlsCertificate, "A PEM certificate, to answer over HTTPS");
        serving->add_option("--tls-key", serve.tlsKey, "The PEM private key of the certificate");
        serving->add_flag("--test-clock", serve.isTestClock,
                          "For testing: the clock stands still until a PUT of /test-clock from this machine sets it "
                          "to the Unix seconds in its body");

        // Shared by schedule and show, which is harmless because only one subcommand runs.
        std::string database = "tournaments.db";
        std::string region;
        std::string at;
        std::string id;
        CLI::App* scheduling = options.add_subcommand("schedule", "Put a coming tournament into the database");
        scheduling->add_option("--database", database, "The SQLite file, made when it is missing");
        scheduling->add_option("--region", region, "Where it is played")
            ->required()
            ->check(CLI::IsMember({"eu", "us", "asia", "all"}));
        scheduling->add_option("--at", at, "When enrolment opens, in UTC: 2027-01-30T18:00, or Unix seconds")
            ->required();
        scheduling->add_option("--id", id, "Its id; by default its date and region, so that ids sort by date");

        CLI::App* showing = options.add_subcommand("show", "List the schedule, the finishes and the qualified lists");
        showing->add_option("--database", database, "The SQLite file");

        // The macro returns from main by itself, with CLI11's exit code, for a mistake in the
        // arguments or a call for help.
        CLI11_PARSE(options, argumentCount, arguments);
        if (serving->parsed()) {
            return Serve(serve);
        }
        if (scheduling->parsed()) {
            return Schedule(database, region, at, id);
        }
        // Exactly one subcommand is required, so here it can only be show.
        return Show(database);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
