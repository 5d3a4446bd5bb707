#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace Halvesk {

/// A bad line in front of a server, on the loopback address. Every datagram, each way, is lost at the given rate, and
/// the rest arrive in order, late by the given delay. Each client is given a socket of its own towards the server, so
/// the server tells them apart as it would tell people apart.
class LossyRelay {
public:
    LossyRelay(const std::string& server, double loss, std::chrono::milliseconds delay, unsigned seed = 1);
    ~LossyRelay();
    LossyRelay(const LossyRelay&) = delete;
    LossyRelay& operator=(const LossyRelay&) = delete;

    /// HOST:PORT, for the clients.
    const std::string& Address() const { return address; }
    std::uint64_t Delivered() const { return delivered; }
    std::uint64_t Lost() const { return lost; }

private:
    struct Datagram {
        std::chrono::steady_clock::time_point due;
        int socket;
        sockaddr_in to;
        std::vector<std::uint8_t> bytes;
    };

    void Run();
    void Receive(int socket);
    int SocketTowardsServer(const sockaddr_in& client);
    void SendWhatIsDue();

    const double loss;
    const std::chrono::milliseconds delay;
    std::mt19937 random;
    sockaddr_in server{};
    int front = -1;
    int wake[2] = {-1, -1};
    std::string address;
    std::map<std::uint64_t, int> clients; // by the client's address and port
    std::map<int, sockaddr_in> clientOf;  // by the socket towards the server
    std::deque<Datagram> queue;           // the delay is the same for all, so the earliest is in front
    std::atomic<std::uint64_t> delivered = 0;
    std::atomic<std::uint64_t> lost = 0;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

} // namespace Halvesk
