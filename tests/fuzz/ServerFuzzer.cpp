// Three clients of a live server say anything, come and go. The server must only ever say what decodes, and a room that
// none of them enters must hear nothing.

#include "fuzz/FuzzInput.h"
#include "support/MemoryServer.h"
#include "support/WireClient.h"

#include <cstdlib>

using namespace Halvesk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryServer server(6);
    WireClient bystander(server.Open(), "1", "eu");
    bystander.Create("Closed", {.isOpen = false});
    bystander.Arrived().clear();

    std::vector<WireClient> clients;
    for (int count = 0; count < 3; ++count) {
        clients.emplace_back(server.Open(), "1", "eu");
        clients.back().Send(Wire::EnterRoom{.mayCreate = true, .mayJoin = true, .name = "A"});
    }

    for (FuzzInput input(data, size); input.HasMore();) {
        WireClient& client = clients[input.Choose(clients.size())];
        switch (input.Choose(16)) {
        case 0: client = WireClient(server.Open()); break;
        case 1: server.Wait(static_cast<double>(input.Choose(100))); break;
        default: client.SendPacket(input.Packet());
        }
        client.Arrived().clear();
    }
    if (!bystander.Arrived().empty() || bystander.State() != Connection::State::Open) {
        std::abort();
    }
    return 0;
}
