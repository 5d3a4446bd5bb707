#pragma once

#include "platform/network/protocol/Messages.h"
#include "platform/network/protocol/Transport.h"

#include <vector>

namespace Halvesk {

class HostedRoom;
class Realm;

/// What the server makes of a well-formed message.
enum class Verdict {
    /// Acted on, or overtaken by events through no fault of the sender.
    Fine,
    /// Something that an honest client never sends.
    Bad,
    /// It would make the server hold too much for this client.
    Excessive,
    /// One wrong room password too many.
    Guessing
};

/// The server's record of one connected client. Messages to it gather here until the next flush.
class Guest {
public:
    /// `awaitingFlush` is where a guest enters its id when it first has something to send.
    Guest(ClientId id, ClientLinks& links, std::vector<ClientId>& awaitingFlush)
        : id(id), links(links), awaitingFlush(awaitingFlush) {}

    void Send(Wire::Message message);
    /// Sends messages that are already encoded.
    void Forward(ByteSpan messages, Delivery delivery = Delivery::Reliable);
    /// Tells the client why. It is removed at the next flush, and neither heard nor spoken to until then.
    void Dismiss(DisconnectCause cause);
    bool IsDismissed() const { return isDismissed; }
    void Flush();
    /// What was sent to it and is not yet acknowledged, in bytes.
    std::size_t Backlog() const { return links.Backlog(id) + reliable.size(); }

    /// Takes bytes from the allowance, which refills with time. False if the client is flooding.
    bool Spend(std::size_t bytes, double now);
    /// Counts a bad message. False once there have been too many.
    bool Forgive();
    /// Counts a wrong room password. False once there have been too many of late.
    bool MayGuessAgain(double now);

    const ClientId id;
    double connectedAt = 0;
    /// Set once the client has said hello.
    Realm* realm = nullptr;
    HostedRoom* room = nullptr;
    /// Its identity in the room.
    Wire::Player player;

private:
    ClientLinks& links;
    std::vector<ClientId>& awaitingFlush;
    Bytes reliable;
    Bytes unreliable;
    bool isDismissed = false;
    double spent = 0;
    double spentAt = 0;
    int badMessages = 0;
    double wrongPasswords = 0;
    double wrongPasswordsAt = 0;
};

} // namespace Halvesk
