#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace Halvesk {

/// Stands between one client and a server on the loopback address, and counts what the client is sent.
class CountingProxy {
public:
    /// HOST:PORT.
    explicit CountingProxy(const std::string& serverAddress);
    ~CountingProxy();

    /// For the client to connect to.
    const std::string& Address() const { return address; }
    /// As on a real line: with the IP and UDP headers.
    std::size_t BytesToClient() const { return bytesToClient; }

private:
    void Forward(int serverPort);

    int socket = -1;
    std::string address;
    std::atomic<std::size_t> bytesToClient = 0;
    std::atomic<bool> isStopping = false;
    std::thread thread;
};

} // namespace Halvesk
