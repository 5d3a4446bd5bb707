/*
 * Runs one client link on a thread of its own, the only one to touch ENet. Callers share with it
 * two pairs of queues, the state and the closing deadline, all under one mutex, and an eventfd
 * cuts its wait short. Each round sends what is queued, services ENet, tunes the peer and waits.
 * When a step returns false or the peer falls silent the link ends, and the final state tells
 * whether it had ever opened.
 */
#include "backends/enet/EnetConnection.h"

#include "backends/enet/DelayLine.h"
#include "backends/enet/EnetHost.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <mutex>
#include <thread>

namespace Halvesk {

namespace {

// Bounds each wait, as repeats, the silence check and datagrams in a DelayLine come due without
// any new arrival.
constexpr int WakeIntervalMilliseconds = 10;
constexpr std::chrono::seconds LongestFarewell(2);
/// What may pile up while the game is not looking. Beyond the first the link is lost; beyond the second, new voice.
constexpr std::size_t LargestReliableInbox = 64 << 20;
constexpr std::size_t LargestUnreliableInbox = 64 << 10;

/// Packets as blocks, one queue for each Delivery.
struct PacketQueues {
    Bytes reliable;
    Bytes unreliable;

    Bytes& For(Delivery delivery) { return delivery == Delivery::Reliable ? reliable : unreliable; }
};

class EnetConnection : public Connection {
public:
    EnetConnection(const ServerAddress& address, const LinkConditions& conditions)
        : thread([this, address, conditions] { Run(address, conditions); }) {}

    ~EnetConnection() override {
        // Asks the thread to end before joining it; the eventfd is closed last because the thread
        // uses it until then.
        EnetConnection::Close();
        thread.join();
        close(wakeSignal);
    }

    void Send(ByteSpan packet, Delivery delivery) override {
        const std::lock_guard lock(mutex);
        if (state == State::Connecting || state == State::Open) {
            ByteWriter(outbox.For(delivery)).Block(packet);
            eventfd_write(wakeSignal, 1);
        }
    }

    State Receive(Bytes& reliable, Bytes& unreliable) override {
        const std::lock_guard lock(mutex);
        ByteWriter(reliable).Raw(inbox.reliable);
        ByteWriter(unreliable).Raw(inbox.unreliable);
        inbox.reliable.clear();
        inbox.unreliable.clear();
        // Read under the same lock as the inbox, so a caller that sees Closed has been given the
        // last packets too.
        return state;
    }

    void Close() override {
        const std::lock_guard lock(mutex);
        // A second call keeps the first deadline, so destroying a link that is already closing
        // does not prolong it.
        if (!closeBy) {
            closeBy = std::chrono::steady_clock::now() + LongestFarewell;
            eventfd_write(wakeSignal, 1);
        }
    }

private:
    void Run(const ServerAddress& server, const LinkConditions& conditions) {
        ENetAddress address{.host = 0, .port = server.port};
        const Enet::Host host = Enet::CreateHost(nullptr, 1);
        // Lines are registered per thread, so it is made here; declared after the host, it is
        // destroyed before the socket.
        std::optional<Enet::DelayLine> line;
        if (host && conditions.AreImpaired()) {
            line.emplace(host->socket, conditions);
        }
        if (host && enet_address_set_host(&address, server.host.c_str()) == 0) {
            if (ENetPeer* peer = enet_host_connect(host.get(), &address, Enet::ChannelCount, 0)) {
                Enet::LimitSilence(*peer);
                Enet::SilenceWatch silence;
                silence.Restart(std::chrono::steady_clock::now());
                while (SendQueued(*peer) && ReceiveArrived(*host) &&
                       !silence.HasGoneSilent(*peer, std::chrono::steady_clock::now())) {
                    Enet::LimitBackOff(*peer);
                    Enet::KeepHeard(*peer);
                    Wait(*host);
                }
                enet_peer_disconnect_now(peer, 0);
            }
        }
        const std::lock_guard lock(mutex);
        state = state == State::Connecting ? State::NeverOpened : State::Closed;
    }

    /// False when it is time to give up.
    bool SendQueued(ENetPeer& peer) {
        const std::lock_guard lock(mutex);
        if (state == State::Connecting) {
            // Packets stay in the outbox until the handshake is done, and closing before then
            // gives up at once.
            return !closeBy;
        }
        for (const Delivery delivery : {Delivery::Reliable, Delivery::Unreliable}) {
            for (ByteReader packets(outbox.For(delivery)); packets.HasMore();) {
                Enet::Send(peer, packets.Block(), delivery);
            }
            outbox.For(delivery).clear();
        }
        // ENet delivers what is queued and then disconnects. The call takes the peer out of the
        // connected state, so later rounds skip it and wait for the disconnect event or the
        // deadline: closed at 5 s, given up at 7 s.
        if (closeBy && peer.state == ENET_PEER_STATE_CONNECTED) {
            enet_peer_disconnect_later(&peer, 0);
        }
        return !closeBy || std::chrono::steady_clock::now() < *closeBy;
    }

    /// False when the link has ended.
    bool ReceiveArrived(ENetHost& host) {
        ENetEvent event;
        while (enet_host_service(&host, &event, 0) > 0) {
            const std::lock_guard lock(mutex);
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                Enet::StopThrottling(*event.peer);
                state = State::Open;
                // Makes the coming wait return at once, so packets queued during the handshake go
                // out in the next round.
                eventfd_write(wakeSignal, 1);
            } else if (event.type != ENET_EVENT_TYPE_RECEIVE || !Store(event)) {
                return false;
            }
        }
        return true;
    }

    bool Store(const ENetEvent& event) {
        const Enet::Packet packet(event.packet, enet_packet_destroy);
        const auto delivery = static_cast<Delivery>(event.channelID);
        // Checked before adding: at 65,535 bytes one more unreliable packet is taken, at 65,536 it
        // is dropped.
        if (delivery == Delivery::Reliable || inbox.unreliable.size() < LargestUnreliableInbox) {
            ByteWriter(inbox.For(delivery)).Block({packet->data, packet->dataLength});
        }
        return inbox.reliable.size() <= LargestReliableInbox;
    }

    void Wait(const ENetHost& host) const {
        std::array<pollfd, 2> sources{{{host.socket, POLLIN, 0}, {wakeSignal, POLLIN, 0}}};
        poll(sources.data(), sources.size(), WakeIntervalMilliseconds);
        eventfd_t signals = 0;
        // Resets the counter, or every later poll would return at once; being non-blocking, the
        // read also returns when nothing was signalled.
        eventfd_read(wakeSignal, &signals);
    }

    const int wakeSignal = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    std::mutex mutex;
    State state = State::Connecting;
    std::optional<std::chrono::steady_clock::time_point> closeBy;
    PacketQueues inbox;
    PacketQueues outbox;
    // Declared last, so that everything Run uses is initialized before the thread starts.
    std::thread thread;
};

} // namespace

std::unique_ptr<Connection> OpenEnetConnection(const ServerAddress& address, const LinkConditions& conditions) {
    return std::make_unique<EnetConnection>(address, conditions);
}

} // namespace Halvesk
