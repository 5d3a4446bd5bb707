#pragma once

#include "server/Boards.h"
#include "server/Realm.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace Halvesk {

/// The whole room server without its sockets: packets go in as a listener's calls, and come out through the links.
class RoomService : public ClientLinkListener {
public:
    /// Keeps the leaderboards in `dataFolder`.
    RoomService(ClientLinks& links, std::size_t maxClients, ServerLog log, std::filesystem::path dataFolder);

    void Connected(ClientId client) override;
    void Received(ClientId client, ByteSpan packet) override;
    void Disconnected(ClientId client) override;
    void ReceivedTooLarge(ClientId client) override;

    /// Sends what has gathered, removes dismissed clients and sets the clock, in seconds.
    void Flush(double now);
    /// Tells every client that the server is stopping.
    void Stop();

private:
    void ReceiveMessage(Guest& guest, ByteSpan block);
    Verdict Greet(Guest& guest, const Wire::Hello& hello);
    void Expel(Guest& guest, const char* reason);
    void DismissSilentGuests();

    ClientLinks& links;
    std::size_t maxClients;
    ServerLog log;
    Boards boards;
    std::map<std::string, Realm> realms;
    std::unordered_map<ClientId, Guest> guests;
    std::vector<ClientId> awaitingFlush;
    double time = 0;
    double nextSilenceCheck = 0;
};

} // namespace Halvesk
