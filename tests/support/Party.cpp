/*
 * Runs a server and several games as child processes and moves them on in small slices of game
 * time. Each slice sends one command to all living clients, waits for their answers and then moves
 * the shared calendar. Extra sync commands let messages pass through the server between slices. A
 * player connects to the relay if one is in place when it is added, and otherwise straight to the
 * server.
 */
#include "support/Party.h"

#include <csignal>
#include <cstdlib>
#include <thread>

namespace Halvesk {
namespace {

std::vector<std::string> CommandLine(std::vector<std::string> first, const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

} // namespace

DriverProcess::DriverProcess(const std::filesystem::path& dataDir, const std::vector<std::string>& arguments)
    : process(CommandLine({ChildProcess::Built("quiverfall-drive"), "--data-dir", dataDir}, arguments), {"LC_ALL=C"}) {}

DriverProcess::~DriverProcess() {
    // A killed game is no longer running, so its exit code is not checked.
    if (process.IsRunning()) {
        EXPECT_EQ(process.Finish(), 0) << "the game did not end cleanly";
    }
}

std::string DriverProcess::Receive() {
    if (std::optional<std::string> answer = process.ReadLine()) {
        return *answer;
    }
    throw std::runtime_error(fmt::format("the game has ended, with code {}", process.Finish()));
}

// Port 0 leaves the choice to the system, so the address is known only from the first line the
// server prints. The constructor waits for that line, and getting none counts as a failed start.
ServerProcess::ServerProcess(const std::vector<std::string>& arguments)
    : process(CommandLine({ChildProcess::Built("quiverfall-server"), "--address", "127.0.0.1", "--port", "0"},
                          std::ranges::find(arguments, "--data-dir") != arguments.end()
                              ? arguments
                              : CommandLine({"--data-dir", dataFolder.Path()}, arguments))) {
    const std::string greeting = process.ReadLine().value_or("");
    const std::size_t start = greeting.find("127.0.0.1:");
    if (start == std::string::npos) {
        throw std::runtime_error("the server did not start: " + greeting);
    }
    address = greeting.substr(start, greeting.find(' ', start) - start);
}

ServerProcess::~ServerProcess() {
    if (process.IsRunning()) {
        EXPECT_EQ(process.Finish(SIGTERM), 0) << "the server did not stop cleanly";
    }
}

Party::Party(const std::vector<std::string>& serverArguments) : server(serverArguments) {
    setenv("TZ", "UTC", 1); // A launch chooses its region by the time zone, and the tests' links name Europe.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    clock = *DateTime::FromUnixSeconds(now.time_since_epoch().count());
}

DriverProcess& Party::Add(const std::string& name, const std::vector<std::string>& arguments) {
    const std::string seed = std::to_string(players.size() + 101);
    const std::string& serverAddress = line ? line->Address() : server.Address();
    // A deque keeps references to its elements valid as more are added at the end, so players
    // returned earlier stay usable.
    return players.emplace_back(
        DataDir(name),
        CommandLine({"--server", serverAddress, "--name", name, "--seed", seed, "--date", clock.ToIso()}, arguments));
}

LossyRelay& Party::SpoilTheLine(double loss, std::chrono::milliseconds delay) {
    line = std::make_unique<LossyRelay>(server.Address(), loss, delay);
    return *line;
}

void Party::FollowClock(std::function<void(const DateTime& now)> follower) {
    follower(clock);
    clockFollowers.push_back(std::move(follower));
}

void Party::MoveClock(float seconds) {
    const DateTime before = clock;
    clock = clock + TimeSpan::FromSeconds(seconds);
    // Followers hear of whole seconds only: a slice from 9.85 to 9.95 tells them nothing, one from
    // 9.95 to 10.05 does.
    if (clock.ToUnixSeconds() != before.ToUnixSeconds()) {
        for (const auto& follower : clockFollowers) {
            follower(clock);
        }
    }
}

void Party::Step(float seconds) {
    // Rounded up to whole slices: 0.25 s at 0.1 s a slice runs three, so 0.3 s.
    for (int slices = CeilToInt(seconds / sliceSeconds); slices > 0; --slices) {
        StepSlice(2); // The first brings everybody's messages to the server, and the second brings them back.
    }
}

bool Party::StepUntil(const std::function<bool()>& condition, float seconds) {
    for (int slices = CeilToInt(seconds / sliceSeconds); slices > 0; --slices) {
        if (condition()) {
            return true;
        }
        // The count runs down, so with slicesPerSync at 4 and 200 slices to go, syncs come at 200,
        // 196 and so on. As a divisor, slicesPerSync must not be 0.
        StepSlice(slices % slicesPerSync == 0 ? 1 : 0);
    }
    return condition();
}

void Party::StepSlice(int syncs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(sliceSeconds * pace);
    DoForAll(fmt::format("step {}", sliceSeconds));
    MoveClock(sliceSeconds);
    for (; syncs > 0 && pace < 1; --syncs) {
        DoForAll("sync");
    }
    std::this_thread::sleep_until(end);
}

void Party::DoForAll(const std::string& command) {
    std::vector<Client*> living;
    for (DriverProcess& player : players) {
        if (player.IsRunning()) {
            living.push_back(&player);
        }
    }
    living.insert(living.end(), guests.begin(), guests.end());

    // Posting to all before awaiting any lets the games work at the same time; one by one, a slice
    // would take the sum of their times.
    for (Client* client : living) {
        client->Post(command);
    }
    for (Client* client : living) {
        client->Await(command);
    }
}

} // namespace Halvesk
