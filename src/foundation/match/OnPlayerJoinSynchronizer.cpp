/*
 * The requester repeats RequestDataFromOwner until NotifyRequester sets its flag, then sends
 * NotifyOwnerThatIReceived, which clears isAnswering on the owner.
 */
#include "foundation/match/OnPlayerJoinSynchronizer.h"

#include "platform/system/Log.h"

namespace Halvesk {

void OnPlayerJoinSynchronizer::DeclareCalls(RemoteCalls<OnPlayerJoinSynchronizer>& calls) {
    calls.Add<&OnPlayerJoinSynchronizer::RequestDataFromOwner>("RequestDataFromOwner", From::Anyone);
    calls.Add<&OnPlayerJoinSynchronizer::NotifyRequester>("NotifyRequester", From::Owner);
    calls.Add<&OnPlayerJoinSynchronizer::NotifyOwnerThatIReceived>("NotifyOwnerThatIReceived", From::Anyone);
}

Routine OnPlayerJoinSynchronizer::RequestUntilAnswered() {
    constexpr float delayForNextTry = 2;
    // Nothing is asked for the first 2 seconds. If the flag is set by then, the loop is skipped
    // and only the confirmation goes out.
    co_await Seconds(delayForNextTry);
    while (!hasReceivedDataFromOwner) {
        Log::Info("Requesting data from owner, gameobject: {}", Object().name);
        Call<&OnPlayerJoinSynchronizer::RequestDataFromOwner>(Owner(), Network::LocalPlayer()->ActorNumber());
        co_await Seconds(delayForNextTry);
    }
    Call<&OnPlayerJoinSynchronizer::NotifyOwnerThatIReceived>(Owner());
}

void OnPlayerJoinSynchronizer::RequestDataFromOwner(Sender sender, int requesterID) {
    // The number sent must be the sender's own, and the answer goes to the sender.
    if (requesterID == sender.actorNumber) {
        isAnswering = true;
        Call<&OnPlayerJoinSynchronizer::NotifyRequester>(sender.player);
    }
}

void OnPlayerJoinSynchronizer::NotifyRequester() {
    // RequestUntilAnswered notices this at its next check, up to 2 seconds later.
    hasReceivedDataFromOwner = true;
    Log::Info("Received data from owner, gameobject: {}", Object().name);
}

} // namespace Halvesk
