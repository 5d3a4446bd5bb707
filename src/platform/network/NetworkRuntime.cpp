#include "platform/network/NetworkRuntime.h"

#include "platform/network/client/NetworkClient.h"

namespace Halvesk::NetworkRuntime {

void SetConnector(Connector connector) {
    NetworkClient::Instance().session.connector = std::move(connector);
}

void SetTap(std::function<void(const SentMessage&)> tap) {
    NetworkClient::Instance().tap = std::move(tap);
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
