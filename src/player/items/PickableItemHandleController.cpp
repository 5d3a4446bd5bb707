/*
 * Gives a shared item to one hand at a time across the network and brings it back. A pick-up sends
 * RequestItem to the master, which grants it to everyone with RpcSetTaken. The taker's client
 * answers with RpcSetControllerID, and only then does the master set ownerID, which attaches the
 * item to the hand, and takerID. Exchange carries both to the other clients. A release, at once or
 * after a throw, goes through ReturnToRack, whose RpcSetNotTaken undoes the grant.
 */
#include "player/items/PickableItemHandleController.h"

#include "coop/match/WaveMatchController.h"
#include "foundation/match/MultiplayerGameplayController.h"
#include "foundation/settings/SettingsUtility.h"
#include "platform/network/Network.h"
#include "player/items/PickableInteracter.h"
#include "player/items/PickableItemsHandController.h"

namespace Halvesk {
namespace {

constexpr int Nobody = -1;

/// Empty unless the id is that of a hand's view.
Ref<PickableItemsHandController> FindHand(int viewId) {
    const Ref<NetworkView> view = Network::FindView(viewId);
    return view ? view->Get<PickableItemsHandController>() : nullptr;
}

bool IsHandOf(int actorNumber, int handViewId) {
    // FindHand comes first, because it shows that the view exists before its owner is read.
    return FindHand(handViewId) && Network::FindView(handViewId)->OwnerActorNumber() == actorNumber;
}

} // namespace

// The grant is accepted from the master alone. RequestItem and RpcSetControllerID can come from
// any client, so they compare the sender with the actor number they are given.
void PickableItemHandleController::DeclareCalls(RemoteCalls<PickableItemHandleController>& calls) {
    calls.Add<&PickableItemHandleController::RequestItem>("RequestItem", From::Anyone);
    calls.Add<&PickableItemHandleController::RpcSetTaken>("RpcSetTaken", From::Master);
    calls.Add<&PickableItemHandleController::RpcSetControllerID>("RpcSetControllerID", From::Anyone);
    calls.Add<&PickableItemHandleController::RpcSetNotTaken>("RpcSetNotTaken", From::Anyone);
}

void PickableItemHandleController::Awake() {
    // Taken before any hand moves the item, as PutInRack restores exactly this pose and parent.
    defaultPose = mainItemTransform->WorldPose();
    defaultParent = mainItemTransform->Parent();
}

void PickableItemHandleController::Enabled() {
    WhileEnabled(MultiplayerGameplayController::OnBeforePlayerDestroy, &PickableItemHandleController::ReturnOnPlayerDC);
    WhileEnabled(pickableInteracter->OnPickedUp, &PickableItemHandleController::PickItem);
    WhileEnabled(pickableInteracter->OnDroppedDown, &PickableItemHandleController::ReleaseItem);
}

void PickableItemHandleController::Exchange(Stream& stream) {
    // Goes before ownerID, because SetOwnerID uses it to choose the placement.
    stream.Value(isLeftHanded);
    stream.Value(ownerID, this, &PickableItemHandleController::SetOwnerID);
    stream.Value(takerID, this, &PickableItemHandleController::SetTakerID);
}

void PickableItemHandleController::SetOwnerID(int handViewId) {
    const Ref<PickableItemsHandController> hand = FindHand(handViewId);
    // Ids below 1 mean nobody. A real id whose hand is not found here is not stored, so a later
    // read can try it again.
    if (handViewId == ownerID || (handViewId >= 1 && !hand)) {
        return;
    }
    // A client that came after the grant, or has already let go, hears of the release in this way alone.
    if (const auto previous = FindHand(std::exchange(ownerID, handViewId)); previous && !previous->HasItem()) {
        previous->EnableRenderer();
    }
    // Only an id below 1 gets this far without a hand.
    if (!hand) {
        PutInRack();
        return;
    }
    // The side follows the taker's handedness, not the setting of the client that runs this.
    const SceneObject& placement =
        isLeftHanded ? *leftHandleOnOculusControllerPlacement : *rightHandleOnOculusControllerPlacement;
    // The parent is set first, since the placement is relative to the hand.
    mainItemTransform->SetParent(&hand->Object());
    mainItemTransform->SetLocalPose({placement.LocalPosition(), placement.LocalRotation()});
    hand->DisableRenderer();
}

void PickableItemHandleController::SetTakerID(int actorNumber) {
    const Ref<NetworkPlayer> taker = Network::FindPlayer(actorNumber);
    if (actorNumber == takerID || (actorNumber >= 1 && !taker)) {
        return;
    }
    takerID = actorNumber;
    // OnItemTaken is raised on the taker's own client only.
    if (taker && taker->IsLocal()) {
        OnItemTaken();
    }
}

void PickableItemHandleController::PickItem(Ref<SceneObject> hand) {
    const Ref<NetworkView> handView = hand->Get<NetworkView>();
    // Only the client that owns the hand asks. The item does not move until the grant has been
    // answered.
    if (handView && handView->IsMine()) {
        Call<&PickableItemHandleController::RequestItem>(To::Master, handView->OwnerActorNumber(), handView->Id());
    }
}

void PickableItemHandleController::RequestItem(Sender sender, int actorNumber, int handViewId) {
    const bool isHonest = sender.actorNumber == actorNumber && IsHandOf(actorNumber, handViewId);
    // If two players grab at once, the first request sets isTaken on the master and the second
    // finds the item no longer free. The refused player gets no reply.
    const bool isFree = !isTaken && ownerID < 1;
    if (isHonest && isFree && Network::IsMaster() &&
        WaveMatchController::Instance()->State() == GameStateWave::Playing) {
        isTaken = true;
        Call<&PickableItemHandleController::RpcSetTaken>(To::All, handViewId, actorNumber);
    }
}

void PickableItemHandleController::RpcSetTaken(int handViewId, int actorNumber) {
    // This also fails where the hand is not known yet. Such a client learns of the holder through
    // Exchange.
    if (!IsHandOf(actorNumber, handViewId)) {
        return;
    }
    pickableItemsHandsController = FindHand(handViewId);
    if (pickableItemsHandsController->CanTakeItem) {
        TakeItem(handViewId, actorNumber);
    } else {
        ReturnToRack();
    }
}

void PickableItemHandleController::TakeItem(int handViewId, int actorNumber) {
    // Only the taker's client answers, because the handedness sent along is its own setting.
    if (actorNumber == Network::LocalPlayer()->ActorNumber()) {
        Call<&PickableItemHandleController::RpcSetControllerID>(To::Master, handViewId, actorNumber,
                                                                SettingsUtility::IsLeftHanded());
    }
    isTaken = true;
    pickableItemsHandsController->DisableRenderer();
    pickableItemsHandsController->SetPickableItemHandleController(this);
}

void PickableItemHandleController::RpcSetControllerID(Sender sender, int handViewId, int actorNumber,
                                                      bool isTakerLeftHanded) {
    const bool isHonest = sender.actorNumber == actorNumber && IsHandOf(actorNumber, handViewId);
    // The answer must name the hand that was granted. If the item was returned in the meantime, no
    // hand is granted any more and a late answer is dropped.
    if (isHonest && FindHand(handViewId) == pickableItemsHandsController) {
        isLeftHanded = isTakerLeftHanded;
        SetOwnerID(handViewId);
        SetTakerID(actorNumber);
    }
}

void PickableItemHandleController::ReleaseItem(Ref<SceneObject> hand) {
    const Ref<NetworkView> handView = hand->Get<NetworkView>();
    // Before the taker's answer only the granted hand is known, and a client that missed the grant
    // has only ownerID. A hand that lost the item to another stops here, so its release does not
    // take the item from the holder. With neither known, the release goes on.
    const auto granted = pickableItemsHandsController ? pickableItemsHandsController : FindHand(ownerID);
    if (!handView || !handView->IsMine() || (granted && &granted->Object() != hand)) {
        return;
    }
    if (!isThrowable) {
        ReturnToRack();
    } else if (!std::exchange(wasThrown, true)) {
        OnItemThrow();
        StartRoutine(ReturnAfterThrow());
        // The hand is free at once, but isTaken stays set until the routine ends, so the master
        // refuses requests for the item in flight.
        FreeHand();
    }
}

Routine PickableItemHandleController::ReturnAfterThrow() {
    co_await Seconds(timeToReturnAfterThrow);
    ReturnToRack();
}

void PickableItemHandleController::ReturnToRack() {
    OnItemLeft();
    Call<&PickableItemHandleController::RpcSetNotTaken>(To::All);
    wasThrown = false;
}

void PickableItemHandleController::RpcSetNotTaken() {
    isTaken = false;
    // Has to run before the reference is cleared, because FreeHand works on that hand.
    FreeHand();
    pickableItemsHandsController = nullptr;
    // The master alone resets the ids here, and the others receive them through Exchange.
    if (Network::IsMaster()) {
        SetOwnerID(Nobody);
        SetTakerID(Nobody);
    }
}

void PickableItemHandleController::ReturnOnPlayerDC(Ref<NetworkPlayer> player) {
    // Between the grant and the taker's answer, only the granted hand tells whose the item is.
    const bool isGrantee =
        pickableItemsHandsController && pickableItemsHandsController->Get<NetworkView>()->Owner() == player;
    if (player->ActorNumber() == takerID || isGrantee) {
        // The item may hang under the leaving player's hand, so each client detaches it before
        // that player is destroyed. Only the master then announces the return.
        PutInRack();
        if (Network::IsMaster()) {
            ReturnToRack();
        }
    }
}

void PickableItemHandleController::FreeHand() {
    if (pickableItemsHandsController) {
        pickableItemsHandsController->EnableRenderer();
        pickableItemsHandsController->SetPickableItemHandleController(nullptr);
    }
}

void PickableItemHandleController::PutInRack() {
    // The parent goes first, as the stored pose is in world space and has to hold under the rack's
    // parent.
    mainItemTransform->SetParent(defaultParent);
    mainItemTransform->SetPose(defaultPose);
}

} // namespace Halvesk
