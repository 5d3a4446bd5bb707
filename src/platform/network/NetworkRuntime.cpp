/*
 * Gives the application and the tests plain functions over the one NetworkClient. Apart from
 * Reset, which renews the client itself, each function asks for the current instance when it is
 * called, so none keeps hold of a client that has been replaced.
 */
#include "platform/network/NetworkRuntime.h"

#include "platform/network/client/NetworkClient.h"

namespace Halvesk::NetworkRuntime {

void SetConnector(Connector connector) {
    NetworkClient::Instance().session.connector = std::move(connector);
}

void SetTap(std::function<void(const SentMessage&)> tap) {
    NetworkClient::Instance().tap = std::move(tap);
}

void SendCall(int viewId, std::string_view name, ByteSpan arguments, const Recipients& recipients) {
    NetworkClient::Instance().calls.SendRaw(viewId, name, arguments, recipients);
}

void Dispatch() {
    NetworkClient::Instance().Dispatch();
}

void Send() {
    NetworkClient::Instance().Send();
}

void AwaitServer() {
    NetworkClient::Instance().session.link.AwaitEcho();
}

void Reset() {
    NetworkClient::Renew();
}

} // namespace Halvesk::NetworkRuntime
