#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Halvesk {

/// A request as it came in.
struct HttpExchange {
    std::string method;
    std::string target;
    /// In the order they came.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// The header names alone, in their order.
    std::vector<std::string> HeaderNames() const;
    /// Empty if there is none.
    std::string Header(const std::string& name) const;
};

struct HttpReply {
    int status = 200;
    std::string reason = "OK";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Keeps the connection open without a word until the server stops.
    bool isSilent = false;
};

/// A small HTTP/1.1 server on a free port of 127.0.0.1, one thread for each connection, for testing the game's own
/// web client. It answers each request with what `answer` gives, which is called on its threads.
class LoopbackHttpServer {
public:
    using Answer = std::function<HttpReply(const HttpExchange&)>;

    explicit LoopbackHttpServer(Answer answer);
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;
    ~LoopbackHttpServer();

    /// "http://127.0.0.1:PORT" followed by the path.
    std::string Url(const std::string& path = "/") const;
    std::vector<HttpExchange> Received() const;

private:
    void Accept();
    void Serve(int connection);

    Answer answer;
    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::vector<HttpExchange> received;
    std::vector<int> connections;
    std::vector<std::thread> servers;
    std::thread acceptor;
};

} // namespace Halvesk
