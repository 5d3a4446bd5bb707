/*
 * Passes datagrams between one client and a server through a single socket and adds up what goes
 * to the client. A background thread forwards from the end of the constructor until the destructor
 * stops it, while the owner may read the total at any time, which is why the total and the stop
 * flag are atomic.
 */
#include "measuring/CountingProxy.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <array>
#include <stdexcept>

namespace Halvesk {
namespace {

// 20 bytes of IPv4 header and 8 of UDP, so a payload of 100 bytes counts as 128.
constexpr std::size_t DatagramHeaderSize = 28;
constexpr enet_uint32 StopCheckMilliseconds = 50;

ENetAddress Loopback(int port) {
    return {.host = ENET_HOST_TO_NET_32(INADDR_LOOPBACK), .port = static_cast<enet_uint16>(port)};
}

} // namespace

CountingProxy::CountingProxy(const std::string& serverAddress) : socket(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM)) {
    ENetAddress own = Loopback(0);
    // Port 0 lets the system choose a free port, which is then read back for the address.
    if (enet_socket_bind(socket, &own) != 0 || enet_socket_get_address(socket, &own) != 0) {
        throw std::runtime_error("the proxy cannot listen");
    }
    // Without a timeout a silent line would keep the thread in its receive call, and the
    // destructor's join would not return.
    enet_socket_set_option(socket, ENET_SOCKOPT_RCVTIMEO, StopCheckMilliseconds);
    address = fmt::format("127.0.0.1:{}", own.port);
    thread = std::thread(&CountingProxy::Forward, this, std::stoi(serverAddress.substr(serverAddress.find(':') + 1)));
}

CountingProxy::~CountingProxy() {
    isStopping = true;
    thread.join();
    enet_socket_destroy(socket);
}

void CountingProxy::Forward(int serverPort) {
    const ENetAddress server = Loopback(serverPort);
    ENetAddress client{};
    std::array<char, ENET_PROTOCOL_MAXIMUM_MTU> bytes;
    while (!isStopping) {
        ENetAddress sender{};
        ENetBuffer datagram{bytes.data(), bytes.size()};
        const int size = enet_socket_receive(socket, &sender, &datagram, 1);
        if (size <= 0) {
            continue;
        }
        datagram.dataLength = static_cast<std::size_t>(size);
        // Both sides are on the loopback address, so the port alone tells them apart. The client
        // is learned from its own datagrams.
        if (sender.port == server.port) {
            bytesToClient += datagram.dataLength + DatagramHeaderSize;
            enet_socket_send(socket, &client, &datagram, 1);
        } else {
            client = sender;
            enet_socket_send(socket, &server, &datagram, 1);
        }
    }
}

} // namespace Halvesk
