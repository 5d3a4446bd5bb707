#pragma once

#include "platform/network/NetworkedComponent.h"

namespace Halvesk {

/// A handshake by which a client makes sure that the owner of an object has heard of it.
class OnPlayerJoinSynchronizer : public NetworkedComponent {
public:
    /// For a client that is not the owner: asks again and again until the owner answers.
    void StartRequesting() { StartRoutine(RequestUntilAnswered()); }
    bool HasReceivedDataFromOwner() const { return hasReceivedDataFromOwner; }
    /// On the owner: somebody has asked, and has not confirmed the answer yet.
    bool IsAnswering() const { return isAnswering; }

    static void DeclareCalls(RemoteCalls<OnPlayerJoinSynchronizer>& calls);

private:
    Routine RequestUntilAnswered();
    void RequestDataFromOwner(Sender sender, int requesterID);
    void NotifyRequester();
    void NotifyOwnerThatIReceived() { isAnswering = false; }

    bool hasReceivedDataFromOwner = false;
    bool isAnswering = false;
};

} // namespace Halvesk
