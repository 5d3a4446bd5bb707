#pragma once

#include <string>

namespace Halvesk {

/// The least that a server does for rooms: it lets everybody in, puts each client in the room that it names, and
/// forwards whatever the client sends to its room mates, unread and unchecked. It is what the room server could at
/// best take. It runs on the loopback address in a process of its own, for as long as this lives, and must be made
/// while this process has no other threads.
class BareRelay {
public:
    explicit BareRelay(int clients);
    BareRelay(const BareRelay&) = delete;
    ~BareRelay();

    /// HOST:PORT.
    const std::string& Address() const { return address; }
    int Id() const { return process; }

private:
    int process = 0;
    std::string address;
};

} // namespace Halvesk
