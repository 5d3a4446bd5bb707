#pragma once

#include "platform/network/NetworkView.h"
#include "platform/network/protocol/Messages.h"

#include <deque>

namespace Halvesk {

class NetworkClient;

/// Sends remote calls, and runs those that arrive or that include their sender.
class CallRouter {
public:
    explicit CallRouter(NetworkClient& client) : client(client) {}

    /// An empty buffer for the arguments of the next Send.
    Bytes& BeginArguments();
    void Send(NetworkView& view, const RemoteCall& call, const Recipients& recipients);
    /// A call of any name and arguments, to a view that may not exist here.
    void SendRaw(int viewId, std::string_view name, ByteSpan arguments, const Recipients& recipients);

    bool HandleInRoom(const Wire::Call& message);

private:
    /// Sends the call to those of its recipients that are elsewhere, and returns whether it runs here at once.
    bool Route(Wire::Call& message, const Recipients& recipients);
    void Tap(const Wire::Call& message, std::string_view name, const Recipients& recipients);
    void RunHere(NetworkView& view, const Wire::Call& message);
    static void Run(NetworkView& view, const Wire::Call& message, const Sender& sender, bool isFromOwner);

    NetworkClient& client;
    /// A handler may make calls of its own while its arguments are still in use.
    std::deque<Bytes> argumentsByDepth;
    std::size_t depth = 0;
};

} // namespace Halvesk
