/*
 * Serves HTTP on the loopback address for tests, recording requests and replying with what the
 * given function answers. One thread accepts connections, and each connection gets a thread of its
 * own that runs Serve. The mutex guards the open connections, the recorded requests and the
 * stopping flag. The destructor wakes the threads and joins them.
 */
#include "support/LoopbackHttpServer.h"

#include <fmt/core.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace Halvesk {
namespace {

std::string Lower(std::string text) {
    // The parameter is an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer into a
// false result instead of a SIGPIPE.
bool SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

} // namespace

std::vector<std::string> HttpExchange::HeaderNames() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : headers) {
        names.push_back(name);
    }
    return names;
}

// Ignores case, as HTTP does for header names; if a name is repeated, the first one wins.
std::string HttpExchange::Header(const std::string& name) const {
    for (const auto& [each, value] : headers) {
        if (Lower(each) == Lower(name)) {
            return value;
        }
    }
    return "";
}

LoopbackHttpServer::LoopbackHttpServer(Answer answer) : answer(std::move(answer)) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free port, which getsockname then reads back for Url.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    port = ntohs(address.sin_port);
    acceptor = std::thread([this] { Accept(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    {
        // The lock is released before the joins, because Serve needs it to clean up.
        std::lock_guard lock(mutex);
        isStopping = true;
        for (const int connection : connections) {
            shutdown(connection, SHUT_RDWR);
        }
    }
    stopping.notify_all();
    // Wakes the thread that is blocked in accept. The descriptor is closed only after the join, so
    // its number cannot be reused under that thread.
    shutdown(listener, SHUT_RDWR);
    acceptor.join();
    close(listener);
    // Only the acceptor adds to this list, and it has been joined, so the list no longer changes.
    for (std::thread& server : servers) {
        server.join();
    }
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<HttpExchange> LoopbackHttpServer::Received() const {
    std::lock_guard lock(mutex);
    return received;
}

void LoopbackHttpServer::Accept() {
    for (;;) {
        const int connection = accept(listener, nullptr, nullptr);
        std::lock_guard lock(mutex);
        // Checked under the destructor's lock: a connection is either listed in time to be shut
        // down there, or closed here.
        if (connection < 0 || isStopping) {
            if (connection >= 0) {
                close(connection);
            }
            return;
        }
        connections.push_back(connection);
        servers.emplace_back([this, connection] { Serve(connection); });
    }
}

// Handles one request after another on the same connection. Each round parses the buffered bytes
// from the start, and reads more if the request is not complete yet.
void LoopbackHttpServer::Serve(int connection) {
    std::string bytes;
    char buffer[4096];
    for (;;) {
        const std::size_t headEnd = bytes.find("\r\n\r\n");
        HttpExchange exchange;
        std::size_t contentLength = 0;
        if (headEnd != std::string::npos) {
            const std::string head = bytes.substr(0, headEnd);
            std::size_t lineEnd = head.find("\r\n");
            const std::string requestLine = head.substr(0, lineEnd);
            exchange.method = requestLine.substr(0, requestLine.find(' '));
            // Takes what lies between the first and the last space: in "POST /a?b=1 HTTP/1.1" that
            // is 6 characters from index 5.
            exchange.target =
                requestLine.substr(exchange.method.size() + 1, requestLine.rfind(' ') - exchange.method.size() - 1);
            while (lineEnd != std::string::npos) {
                const std::size_t start = lineEnd + 2;
                lineEnd = head.find("\r\n", start);
                // The last header has no line end, since the head was cut before the blank line;
                // npos then takes the rest.
                const std::string line = head.substr(start, lineEnd == std::string::npos ? lineEnd : lineEnd - start);
                const std::size_t colon = line.find(':');
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                exchange.headers.emplace_back(line.substr(0, colon), value);
            }
            const std::string length = exchange.Header("Content-Length");
            contentLength = length.empty() ? 0 : std::stoul(length);
        }
        // The 4 is the blank line's "\r\n\r\n": a head of 100 bytes with a body of 20 needs 124.
        // Bytes beyond that belong to the next request and stay.
        if (headEnd != std::string::npos && bytes.size() >= headEnd + 4 + contentLength) {
            exchange.body = bytes.substr(headEnd + 4, contentLength);
            bytes.erase(0, headEnd + 4 + contentLength);
            {
                std::lock_guard lock(mutex);
                // Recorded before the reply goes out, so a client that has its reply finds the
                // request in Received.
                received.push_back(exchange);
            }
            // Runs without the lock, and on several threads at once if there are several
            // connections.
            const HttpReply reply = answer(exchange);
            if (reply.isSilent) {
                std::unique_lock lock(mutex);
                // Keeps the connection open without a reply until the server is destroyed.
                stopping.wait(lock, [this] { return isStopping; });
                break;
            }
            std::string text =
                fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\n", reply.status, reply.reason, reply.body.size());
            for (const auto& [name, value] : reply.headers) {
                text += fmt::format("{}: {}\r\n", name, value);
            }
            if (!SendAll(connection, text + "\r\n" + reply.body)) {
                break;
            }
            // Looks at the buffer again before reading, as a whole further request may already be
            // there.
            continue;
        }
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
    // Removing and closing happen under one lock, so the destructor cannot shut down a number that
    // has been closed and reused.
    std::lock_guard lock(mutex);
    std::erase(connections, connection);
    close(connection);
}

} // namespace Halvesk
