#pragma once

#include "platform/network/RemoteCalls.h"
#include "platform/network/protocol/Transport.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Halvesk {

/// Something that this client said about a networked object, or would have said if it were not alone.
struct SentMessage {
    enum class Kind { Call, Create, Destroy, Stream };

    Kind kind;
    int viewId;
    /// Of the call, the template, the object or the streaming component's class.
    std::string name;
    /// A call's group, or the actor number of its one recipient.
    std::string target;
    /// Encoded as in ValueType.h. They last only while the tap runs.
    ByteSpan values;
};

/// The side of the network client that the application and the tests see, and game code does not.
namespace NetworkRuntime {

inline constexpr float SendInterval = 0.05f;

/// Opens a link to the server of a region such as "eu"; none if it has no server.
using Connector = std::function<std::unique_ptr<Connection>(std::string_view region)>;
void SetConnector(Connector connector);

/// Shows the tap everything that is sent from now on. A stream is shown when its view has changed.
void SetTap(std::function<void(const SentMessage&)> tap);

/// Sends a call of any name, with arguments already encoded as in ValueType.h, to a view, as if a component of this
/// client had made it: it is routed, tapped and, if it includes this client, run here. Receivers check it as they check
/// any call, so a player may say with it only what the rules let that player say.
void SendCall(int viewId, std::string_view name, ByteSpan arguments, const Recipients& recipients);

/// The two steps of a frame.
void Dispatch();
void Send();

/// Between frames: waits, in real time, until the server has handled what was sent and all that it had for this client
/// has arrived. A clock that runs faster than real time needs this, or every answer would seem to take seconds.
void AwaitServer();

/// Delivers what was sent and forgets everything but the connector, without raising events.
void Reset();

} // namespace NetworkRuntime
} // namespace Halvesk
