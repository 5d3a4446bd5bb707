/*
 * Drains a socket into a queue, drops a share of what came, and hands the rest on one datagram a
 * call once its delay is over. The lines of a thread form a linked list behind a thread-local
 * pointer, where they are found by socket.
 */
#include "backends/enet/DelayLine.h"

#include <algorithm>
#include <cstring>
#include <span>

namespace Halvesk::Enet {

namespace {

thread_local DelayLine* activeLine = nullptr;

} // namespace

DelayLine::DelayLine(ENetSocket socket, const LinkConditions& conditions)
    : socket(socket),
      conditions(conditions),
      random(std::random_device{}()),
      formerOnThread(std::exchange(activeLine, this)) {}

DelayLine::~DelayLine() {
    // Puts back the head that the constructor replaced, so a thread's lines must be destroyed
    // newest first.
    activeLine = formerOnThread;
}

DelayLine* DelayLine::Of(ENetSocket socket) {
    for (DelayLine* line = activeLine; line; line = line->formerOnThread) {
        if (line->socket == socket) {
            return line;
        }
    }
    return nullptr;
}

int DelayLine::Receive(ENetAddress* address, ENetBuffer* buffers, std::size_t bufferCount, Source source) {
    const Clock::time_point now = Clock::now();
    // One time for the whole drain and a fixed latency keep the queue ordered by due time, so
    // checking its front is enough. With 100 ms, what is drained at 1000 may go out from 1100.
    const Clock::time_point due = now + std::chrono::milliseconds(conditions.latencyMilliseconds);
    std::bernoulli_distribution isLost(conditions.packetLoss);
    for (;;) {
        Datagram& arrival = held.emplace_back();
        ENetBuffer whole{.data = arrival.bytes.data(), .dataLength = arrival.bytes.size()};
        const int length = source(socket, &arrival.from, &whole, 1);
        // The slot was added before the read, so it goes again when nothing is kept.
        if (length <= 0 || isLost(random) || held.size() > Capacity) {
            held.pop_back();
        } else {
            arrival.due = due;
            arrival.length = static_cast<std::size_t>(length);
        }
        if (length <= 0) {
            break;
        }
    }
    if (held.empty() || held.front().due > now) {
        return 0;
    }
    const Datagram& next = held.front();
    std::size_t copied = 0;
    for (const ENetBuffer& buffer : std::span(buffers, bufferCount)) {
        const std::size_t part = std::min(next.length - copied, buffer.dataLength);
        std::memcpy(buffer.data, next.bytes.data() + copied, part);
        copied += part;
    }
    if (address) {
        *address = next.from;
    }
    held.pop_front();
    return static_cast<int>(copied);
}

} // namespace Halvesk::Enet
