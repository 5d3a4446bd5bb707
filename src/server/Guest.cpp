/*
 * Gathers a client's outgoing messages into one reliable and one unreliable packet, and meters
 * what the client sends. Send encodes and passes on to Forward, which fills the packets; Flush
 * hands them to the links. Spend, Forgive and MayGuessAgain only count and answer, leaving it to
 * the caller to act on a false.
 */
#include "server/Guest.h"

#include "platform/network/protocol/Codec.h"

#include <algorithm>

namespace Halvesk {

namespace {

constexpr double AllowedBytesPerSecond = 1 << 20;
constexpr double AllowedBurst = 4 << 20;
constexpr int ForgivenMessages = 16;
/// A game waits longer after each wrong password; these are far more than a player types.
constexpr double ForgivenWrongPasswords = 10;
constexpr double SecondsToForgetAWrongPassword = 6;

/// Packets are cut near these sizes. An unreliable one must fit in a single datagram.
constexpr std::size_t ReliablePacketSize = 32 << 10;
constexpr std::size_t UnreliablePacketSize = 1200;

} // namespace

void Guest::Send(Wire::Message message) {
    Bytes encoded;
    Wire::Append(encoded, std::move(message));
    Forward(encoded);
}

void Guest::Forward(ByteSpan messages, Delivery delivery) {
    if (isDismissed) {
        return;
    }
    // Both packets are empty just when the id is not yet waiting, so it is entered once for each
    // flush.
    if (reliable.empty() && unreliable.empty()) {
        awaitingFlush.push_back(id);
    }
    const bool isReliable = delivery == Delivery::Reliable;
    Bytes& packet = isReliable ? reliable : unreliable;
    // Flushing first keeps messages whole. One that is larger than the limit by itself still goes
    // out, alone in its packet.
    if (packet.size() + messages.size() > (isReliable ? ReliablePacketSize : UnreliablePacketSize)) {
        Flush();
    }
    ByteWriter(packet).Raw(messages);
}

void Guest::Dismiss(DisconnectCause cause) {
    // The goodbye must come before the flag, since Forward drops everything once the flag is set.
    Send(Wire::Goodbye{cause});
    isDismissed = true;
}

void Guest::Flush() {
    if (!reliable.empty()) {
        links.Send(id, reliable, Delivery::Reliable);
        reliable.clear();
    }
    if (!unreliable.empty()) {
        links.Send(id, unreliable, Delivery::Unreliable);
        unreliable.clear();
    }
}

bool Guest::Spend(std::size_t bytes, double now) {
    // A leaky bucket: a client at the full 4 MiB that stays silent for one second is back at 3
    // MiB. The floor of 0 keeps long silence from earning more than the burst.
    spent = std::max(0.0, spent - (now - spentAt) * AllowedBytesPerSecond) + static_cast<double>(bytes);
    spentAt = now;
    return spent <= AllowedBurst;
}

bool Guest::Forgive() {
    return ++badMessages <= ForgivenMessages;
}

bool Guest::MayGuessAgain(double now) {
    const double forgotten = (now - wrongPasswordsAt) / SecondsToForgetAWrongPassword;
    // Ten wrong guesses at once are allowed and the eleventh is not; each 6 seconds then take one
    // off the count.
    wrongPasswords = std::max(0.0, wrongPasswords - forgotten) + 1;
    wrongPasswordsAt = now;
    return wrongPasswords <= ForgivenWrongPasswords;
}

} // namespace Halvesk
