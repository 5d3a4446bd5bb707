/*
 * Sends leaderboard requests to the room server and matches its answers to the callers by order
 * alone. Write and Read wrap the caller's callback into one that understands a Scores message, and
 * Request opens the link when needed and queues that callback. Poll hands each arriving Scores to
 * the oldest one waiting. Callbacks run only from Poll, never inside the request itself.
 */
#include "backends/local_store/BoardLink.h"

#include "platform/system/Log.h"

#include <fmt/core.h>

namespace Halvesk {

void BoardLink::Write(std::string board, std::uint64_t userId, std::string userName, std::int64_t score,
                      StoreCallback<> done) {
    Request(Wire::WriteScore{std::move(board), userId, std::move(userName), score},
            [done = std::move(done)](const Wire::Scores* scores, const std::string& error) {
                // Without scores the link has failed and the error says why. With a fine outcome
                // the error is empty, which tells the caller of success.
                if (scores && scores->outcome != Wire::Scores::Outcome::Fine) {
                    done({.error = "The room server could not keep the score"});
                } else {
                    done({.error = error});
                }
            });
}

void BoardLink::Read(std::string board, std::uint64_t userId, int count, ScoreRange range,
                     StoreCallback<std::vector<StoreScore>> done) {
    const Wire::ScoreRange wireRange =
        range == ScoreRange::AroundUser ? Wire::ScoreRange::AroundUser : Wire::ScoreRange::Top;
    // A negative count asks for no rows, and one above the protocol's limit is cut to it.
    Request(Wire::GetScores{std::move(board), userId, std::clamp(count, 0, Protocol::MaxScoresAsked), wireRange},
            [done = std::move(done)](const Wire::Scores* scores, const std::string& error) {
                StoreAnswer<std::vector<StoreScore>> answer{.error = error};
                if (scores && scores->outcome == Wire::Scores::Outcome::NoEntry) {
                    answer = {.error = "The user has no entry on that board", .errorCode = Store::UserHasNoScore};
                } else if (scores && scores->outcome != Wire::Scores::Outcome::Fine) {
                    answer.error = "The room server could not read the board";
                } else if (scores) {
                    for (const Wire::ScoreRow& row : scores->rows) {
                        answer.value.push_back({.userName = row.userName, .rank = row.rank, .score = row.score});
                    }
                }
                done(answer);
            });
}

void BoardLink::Request(Wire::Message message, Pending answer) {
    if (!link.IsOpen()) {
        std::unique_ptr<Connection> connection = server.open ? server.open() : nullptr;
        if (!connection) {
            const std::string error = "No room server serves the region " + server.region();
            Log::Warning("Leaderboards: {}", error);
            // Kept for the next Poll, so that a caller is not called back before its own call has
            // returned.
            unanswerable.push_back([answer = std::move(answer), error] { answer(nullptr, error); });
            return;
        }
        link.Open(std::move(connection));
        // The first message on every new link, ahead of the request that opened it.
        link.Send(Wire::Hello{Protocol::Version, server.applicationVersion(), server.region()});
    }
    link.Send(std::move(message));
    link.Flush();
    // One entry for each request sent, in the same order. A request that skipped this would shift
    // every later answer to the wrong caller.
    pending.push_back(std::move(answer));
}

void BoardLink::Poll() {
    // The list is taken out first, so a callback may ask again; its failure then waits for the
    // next poll.
    for (const std::function<void()>& answer : std::exchange(unanswerable, {})) {
        answer();
    }
    if (!link.IsOpen()) {
        return;
    }
    link.Poll();
    while (std::optional<Wire::Message> message = link.Next()) {
        if (const auto* scores = std::get_if<Wire::Scores>(&*message); scores && !pending.empty()) {
            const Pending answer = std::move(pending.front());
            // Removed before the call, so the queue is already right if the callback makes another
            // request.
            pending.pop_front();
            answer(scores, "");
        } else if (const auto* goodbye = std::get_if<Wire::Goodbye>(&*message)) {
            FailAll(fmt::format("The room server ended the link: {}", Describe(goodbye->cause)));
            return;
        }
    }
    // Looked at after the messages, so that answers which came in before the link ended still
    // reach their callers.
    if (link.State() == Connection::State::NeverOpened) {
        FailAll("The room server cannot be reached");
    } else if (link.State() == Connection::State::Closed) {
        FailAll("The link to the room server was lost");
    }
}

void BoardLink::FailAll(const std::string& error) {
    // Closed before anyone is told: a callback that asks again then opens a new link, and its
    // request joins a fresh queue instead of failing with this one.
    link.Close();
    if (!pending.empty()) {
        Log::Warning("Leaderboards: {}", error);
    }
    for (const Pending& answer : std::exchange(pending, {})) {
        answer(nullptr, error);
    }
}

} // namespace Halvesk
