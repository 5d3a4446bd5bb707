/*
 * Runs the room service inside the calling process, carrying packets by direct calls and byte
 * buffers. A packet sent through a connection reaches the service within the call and is followed
 * by a flush, so replies written by then already wait in the mailboxes when Send returns. The time
 * given to the service moves only through Wait. A mailbox lives from Open until its connection is
 * destroyed.
 */
#pragma once

#include "platform/network/protocol/Codec.h"
#include "server/RoomService.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace Halvesk {

/// The real room service, with buffers in place of sockets.
class MemoryServer : private ClientLinks {
public:
    /// Its boards are kept in `dataFolder`, or in a folder of its own that goes with it.
    explicit MemoryServer(std::size_t maxClients = 16, std::filesystem::path dataFolder = {})
        : ownFolder(dataFolder.empty() ? OwnFolder() : std::filesystem::path()),
          service(
              *this, maxClients, [this](const std::string& line) { log.push_back(line); },
              dataFolder.empty() ? ownFolder : dataFolder) {}
    MemoryServer(const MemoryServer&) = delete;
    MemoryServer& operator=(const MemoryServer&) = delete;
    ~MemoryServer() override {
        if (!ownFolder.empty()) {
            std::error_code failure;
            std::filesystem::remove_all(ownFolder, failure);
        }
    }

    /// The server must outlive the connection.
    std::unique_ptr<Connection> Open() {
        const ClientId client = nextClient++;
        // The mailbox must exist first: the service may send to the client from within Connected,
        // and Send looks it up with at, which throws for an unknown id.
        mailboxes[client] = {};
        service.Connected(client);
        Wait(0);
        return std::make_unique<Link>(*this, client);
    }

    // Flushes at the new total, not the step: Wait(0.5) twice from the start passes 0.5 and then
    // 1. Wait(0) flushes without letting time pass.
    void Wait(double seconds) { service.Flush(time += seconds); }
    void Stop() { service.Stop(); }

    std::vector<std::string> log;

private:
    struct Mailbox {
        Bytes reliable;
        Bytes unreliable;
        bool isOpen = true;
    };

    class Link : public Connection {
    public:
        Link(MemoryServer& server, ClientId client) : server(server), client(client) {}

        ~Link() override {
            Link::Close();
            // After Close, which still looks the mailbox up.
            server.mailboxes.erase(client);
        }

        void Send(ByteSpan packet, Delivery) override {
            server.service.Received(client, packet);
            server.Wait(0);
        }

        State Receive(Bytes& reliable, Bytes& unreliable) override {
            Mailbox& mailbox = server.mailboxes.at(client);
            // Takes the bytes out, so they are handed over once. This still works after a close,
            // so the last packets can be read along with State::Closed.
            ByteWriter(reliable).Raw(std::exchange(mailbox.reliable, {}));
            ByteWriter(unreliable).Raw(std::exchange(mailbox.unreliable, {}));
            return mailbox.isOpen ? State::Open : State::Closed;
        }

        void Close() override {
            server.mailboxes.at(client).isOpen = false;
            server.service.Disconnected(client);
            server.Wait(0);
        }

    private:
        MemoryServer& server;
        ClientId client;
    };

    void Send(ClientId client, ByteSpan packet, Delivery delivery) override {
        Mailbox& mailbox = mailboxes.at(client);
        ByteWriter(delivery == Delivery::Reliable ? mailbox.reliable : mailbox.unreliable).Block(packet);
    }

    /// What the client has not read.
    std::size_t Backlog(ClientId client) const override {
        const auto found = mailboxes.find(client);
        return found != mailboxes.end() ? found->second.reliable.size() : 0;
    }
    void Close(ClientId client) override { mailboxes.at(client).isOpen = false; }

    // The process id keeps test processes apart, and the count keeps servers within one apart: the
    // second in process 4200 gets memory-server-4200-2.
    static std::filesystem::path OwnFolder() {
        static int count = 0;
        return std::filesystem::temp_directory_path() /
               ("memory-server-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    }

    std::map<ClientId, Mailbox> mailboxes;
    // Declared before the service, whose constructor is given this path.
    std::filesystem::path ownFolder;
    RoomService service;
    ClientId nextClient = 1;
    double time = 0;
};

} // namespace Halvesk
