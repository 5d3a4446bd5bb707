#pragma once

#include "platform/network/client/ServerLink.h"
#include "platform/store/Store.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace Halvesk {

/// The store's leaderboards, which the room server keeps: a link of their own to it, opened at the first request
/// and again after it has ended, so that they work in offline play as well.
class BoardLink {
public:
    struct Server {
        /// None when there is no server to reach.
        std::function<std::unique_ptr<Connection>()> open;
        /// What the link says in its Hello.
        std::function<std::string()> applicationVersion;
        std::function<std::string()> region;
    };

    explicit BoardLink(Server server) : server(std::move(server)) {}

    void Write(std::string board, std::uint64_t userId, std::string userName, std::int64_t score, StoreCallback<> done);
    void Read(std::string board, std::uint64_t userId, int count, ScoreRange range,
              StoreCallback<std::vector<StoreScore>> done);
    /// Called once a frame. Answers what the server has answered, and fails every request in flight once the link has
    /// ended.
    void Poll();

private:
    /// Given the answer, or nothing and why.
    using Pending = std::function<void(const Wire::Scores*, const std::string& error)>;

    void Request(Wire::Message message, Pending answer);
    void FailAll(const std::string& error);

    Server server;
    ServerLink link;
    std::deque<Pending> pending;
    /// Failed before they were sent, and answered in the next poll as every other request.
    std::vector<std::function<void()>> unanswerable;
};

} // namespace Halvesk
