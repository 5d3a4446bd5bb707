/*
 * Puts the same chat load on two relays, the full room server and a bare forwarder, so that their
 * counters can be compared. Each entry point raises the socket limit, starts its relay in a
 * process of its own, and hands the address and process id to one shared routine. That routine
 * drives the clients from several threads and reads the relay's processor time from outside.
 */
#include "Benchmarks.h"
#include "measuring/OwnProcess.h"
#include "staging/BareRelay.h"
#include "staging/ChattyCrowd.h"
#include "support/Party.h"

#include <deque>
#include <future>

namespace Halvesk {
namespace {

Stopwatch ProcessorTimeOf(int process) {
    clockid_t clock{};
    if (clock_getcpuclockid(process, &clock) != 0) {
        throw std::runtime_error("cannot read the server's processor time");
    }
    return Stopwatch(clock);
}

/// The clients chat through the relay at that address, which runs in that process.
Counters ChatThrough(const std::string& address, int process, int clients) {
    constexpr int Threads = 5;
    constexpr double ChatSeconds = 5;
    constexpr double PatienceSeconds = 1;

    // The threads below hold references to the crowds, and a deque does not move its elements when
    // it grows at the end.
    std::deque<ChattyCrowd> crowds;
    for (int index = 0; index < Threads; ++index) {
        crowds.emplace_back(ServerAddress::Parse(address).value(), clients / Threads, std::to_string(index));
    }

    const Stopwatch real;
    const Stopwatch serverTime = ProcessorTimeOf(process);
    std::vector<std::future<void>> chats;
    for (ChattyCrowd& crowd : crowds) {
        chats.push_back(std::async(std::launch::async, [&crowd] {
            crowd.Chat(ChatSeconds);
            crowd.AwaitStragglers(PatienceSeconds);
        }));
    }
    for (std::future<void>& chat : chats) {
        chat.get();
    }
    // Read after every thread is done, so the wait for stragglers counts too. The share is still
    // taken of the chatting time alone: 2 seconds of processor time give 2 / 5 = 0.4.
    const double serverSeconds = serverTime.Seconds();
    const double realSeconds = real.Seconds();

    Samples delays;
    double expected = 0;
    for (const ChattyCrowd& crowd : crowds) {
        delays.Add(crowd.delayMilliseconds);
        expected += crowd.expected;
    }
    return {{"delivered", delays.Count() / expected},
            {"p99_ms", delays.Quantile(0.99)},
            {"cpu_share", serverSeconds / ChatSeconds},
            {"relayed_per_s", delays.Count() / realSeconds}};
}

} // namespace

Counters MeasureRelay(int clients) {
    AllowManySockets();
    const ServerProcess server({"--max-clients", std::to_string(clients)});
    return ChatThrough(server.Address(), server.Id(), clients);
}

Counters MeasureBareRelay(int clients) {
    AllowManySockets();
    const BareRelay relay(clients);
    return ChatThrough(relay.Address(), relay.Id(), clients);
}

} // namespace Halvesk
