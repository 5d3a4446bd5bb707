#pragma once

#include "platform/network/NetworkView.h"
#include "platform/network/protocol/Messages.h"

#include <map>

namespace Halvesk {

class NetworkClient;

/// Writes the streams of the views that this client owns, and reads everybody else's. Only changes travel: each client
/// mirrors the snapshots of every other, and reads them all into their views at each of that sender's ticks.
class StreamExchange {
public:
    explicit StreamExchange(NetworkClient& client) : client(client) {}

    void SendTick();
    /// Makes the next tick send every stream whole.
    void Restart() { mustRestart = true; }
    void ForgetSender(int actor) { mirrors.erase(actor); }
    void ForgetSenders() { mirrors.clear(); }

    /// While set, ticks only update the mirrors, because they may describe the level that was just left.
    bool isSkippingTicks = false;

    bool HandleInRoom(const Wire::Streams& message);

private:
    /// By view id.
    using Snapshots = std::map<int, Bytes>;

    struct Mirror {
        Snapshots snapshots;
        std::size_t size = 0;

        /// False if the changes do not fit, or make it too large.
        bool Apply(ByteSpan changes);
    };

    /// Leaves the view's snapshot in `snapshot`; it is empty if no component has anything to say.
    void TakeSnapshot(NetworkView& view);
    void ShowToTap(NetworkView& view) const;
    /// Reads those whose views are here and belong to the sender.
    void ReadSnapshots(const Snapshots& snapshots, const Wire::Stamp& stamp);
    void ReadSnapshot(NetworkView& view, ByteSpan bytes);

    NetworkClient& client;
    Snapshots sent;
    bool mustRestart = true;
    /// By actor number, from that sender's first restart on.
    std::map<int, Mirror> mirrors;
    Bytes snapshot;
    Bytes changes;
    double nextComplaint = 0;
};

} // namespace Halvesk
