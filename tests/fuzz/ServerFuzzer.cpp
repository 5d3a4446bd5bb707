// Three clients of a live server say anything, come and go. The server must only ever say what decodes; rooms that
// none of them may enter must hear nothing; and in the room that they share, whose master says nothing, none of them
// may ever act as its master.

#include "fuzz/FuzzInput.h"
#include "support/MemoryServer.h"
#include "support/WireClient.h"

#include <cstdlib>

using namespace Halvesk;

namespace {

/// The master of the shared room hears only what guests may do.
bool IsForGuests(const Wire::Message& message) {
    using namespace Wire;
    if (std::holds_alternative<SetRoomProperties>(message) || std::holds_alternative<SetRoomOption>(message) ||
        std::holds_alternative<SetMaster>(message) || std::holds_alternative<Goodbye>(message)) {
        return false;
    }
    if (const auto* creation = std::get_if<Create>(&message)) {
        return !creation->isRoomObject && creation->templateName == FuzzInput::PlayerTemplate &&
               !creation->stamp.wasMaster;
    }
    if (const auto* left = std::get_if<PlayerLeft>(&message)) {
        return left->master == 1;
    }
    if (const auto* change = std::get_if<SetPlayerProperties>(&message)) {
        return change->actor != 1;
    }
    return std::visit(
        [](const auto& content) {
            if constexpr (requires { content.stamp; }) {
                return !content.stamp.wasMaster;
            } else {
                return true;
            }
        },
        message);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryServer server(8);
    WireClient closed(server.Open(), "1", "eu");
    closed.Create("Closed", {.isOpen = false});
    WireClient locked(server.Open(), "1", "eu");
    locked.Create("Locked", {.properties = Properties().Set("password", "6A1F")});
    WireClient master(server.Open(), "1", "eu");
    master.Send(
        Wire::EnterRoom{.mayCreate = true, .name = "A", .playerTemplates = {std::string(FuzzInput::PlayerTemplate)}});
    for (WireClient* keeper : {&closed, &locked, &master}) {
        keeper->Arrived().clear();
    }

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
        if (!std::ranges::all_of(master.Arrived(), IsForGuests)) {
            std::abort();
        }
        master.Arrived().clear();
    }
    for (WireClient* keeper : {&closed, &locked}) {
        if (!keeper->Arrived().empty()) {
            std::abort();
        }
    }
    for (WireClient* keeper : {&closed, &locked, &master}) {
        if (keeper->State() != Connection::State::Open) {
            std::abort();
        }
    }
    return 0;
}
